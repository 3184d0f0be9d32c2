// The command line the site benches share: <site folder> <output folder> [number],
// and the browser driver from the browser tests' packages (tests/system/web/run.sh
// installs them beside the site, in <site>/../web-tests, or QUIVALINE_WEB_TEST_PACKAGES).
import { createRequire } from "node:module";
import path from "node:path";

export function siteBench(script, numberName, numberDefault) {
  const [siteArg, outArg, numberArg] = process.argv.slice(2);
  if (!siteArg || !outArg) {
    console.error(`usage: node bench/${script} <site folder> <output folder> [${numberName}]`);
    process.exit(2);
  }
  const site = path.resolve(siteArg);
  const packages = path.resolve(
    process.env.QUIVALINE_WEB_TEST_PACKAGES || path.join(path.dirname(site), "web-tests"));
  const { chromium } = createRequire(path.join(packages, "package.json"))("playwright-core");
  return { site, out: path.resolve(outArg), number: Number(numberArg || numberDefault), chromium };
}

// The page as an app on the home screen: Chromium accepts its manifest, its
// service worker keeps the site so the game starts with no network, a new build
// is taken as a whole set and only once no page runs the old one, and without
// service workers (plain HTTP from another host) the page plays as before.
// run.sh runs it with the other *_test.mjs files; page.mjs says what it needs.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { browser, launchPersistent, measured, openPage, server, site, titleShown, useBrowser,
         waitFor } from "./page.mjs";
import { startServer } from "./serve.mjs";

useBrowser("offline-measurements.json");

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const VIEWPORT = { viewport: { width: 800, height: 560 } };

// Resolves once the site's worker is active and answers this page's requests.
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                             { polling: 100, timeout: 60000 });
}

// A page of `context` with its errors collected, as openPage's.
async function pageIn(context) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  return { page, problems };
}

const versionOf = (folder) =>
  fs.readFileSync(path.join(folder, "sw.js"), "utf8").match(/const VERSION = "(\w+)"/)[1];

// Another build of the site: its script and module changed (a comment, and a
// custom section, which the module's loader skips), and its own worker, written
// by the build's own script.
function anotherBuild() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quivaline-site-"));
  fs.cpSync(site, folder, { recursive: true });
  fs.appendFileSync(path.join(folder, "quivaline.js"), "\n// another build\n");
  const name = Buffer.from("build"), payload = Buffer.from("another");
  fs.appendFileSync(path.join(folder, "quivaline.wasm"),
                    Buffer.concat([Buffer.from([0, 1 + name.length + payload.length, name.length]),
                                   name, payload]));
  execFileSync("cmake", [`-DQUIVALINE_WEB_SITE=${folder}`, "-P",
                         path.join(root, "cmake", "web-worker.cmake")]);
  return folder;
}

// Every file the worker keeps, by name, with its SHA-256.
async function cachedFiles(page) {
  return page.evaluate(async () => {
    const files = {};
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        files[`${key.split(" ").pop()} ${new URL(request.url).pathname.slice(1)}`] =
          Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
      }
    }
    return files;
  });
}

function filesOf(folder) {
  const files = {};
  // The worker keeps every file but itself and the preview pictures (cmake/web-worker.cmake).
  for (const name of fs.readdirSync(folder).filter((name) => name !== "sw.js" && !name.startsWith("preview-"))) {
    const bytes = fs.readFileSync(path.join(folder, name));
    files[`${versionOf(folder)} ${name}`] = crypto.createHash("sha256").update(bytes).digest("hex");
  }
  return files;
}

describe("the page as an installed app", () => {
  // The server compresses nothing, as a plain host does not: every byte of the
  // first visit is counted, the worker's own downloads included.
  test("the first visit downloads each file once, and after it the game starts with no network",
       async () => {
    const own = await startServer(site);
    const { page, problems } = await openPage();
    try {
      await page.goto(own.url);
      await waitFor(page, "title texts", titleShown);
      await controlled(page);
      const sent = {};
      for (const [name, size] of own.sent) sent[name] = [...(sent[name] || []), size];
      const bytes = own.sent.reduce((sum, [, size]) => sum + size, 0);
      measured.firstVisitBytes = bytes;
      measured.firstVisitFiles = sent;
      for (const name of ["quivaline.js", "quivaline.wasm", "quivaline.data", "icon-512.png"]) {
        assert.ok((sent[name] || []).length <= 1, `${name} sent ${sent[name].length} times`);
      }
      // Every file once: no more than the site holds (the page comes twice, as "/" and by
      // its name).
      const siteBytes = fs.readdirSync(site).filter((name) => !name.startsWith("preview-"))
        .reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
      assert.ok(bytes <= siteBytes + sent["index.html"][0], `${bytes} bytes sent for a site of ${siteBytes}`);
      own.stop();
      await page.context().setOffline(true);
      await page.reload();
      await waitFor(page, "title texts with no network", titleShown);
      assert.deepEqual(problems, []);
    } finally {
      own.stop();
      await page.close();
    }
  });

  test("a new build replaces the whole set, once no page runs the old one", async () => {
    const next = anotherBuild();
    const own = await startServer(site);
    const context = await browser.newContext(VIEWPORT);
    try {
      const first = await pageIn(context);
      await first.page.goto(own.url);
      await controlled(first.page);
      assert.deepEqual(await cachedFiles(first.page), filesOf(site));

      own.root = next;
      const updateFrom = own.sent.length;
      // The browser looks for a new worker at each visit; update() looks now.
      const state = await first.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        await registration.update();
        const worker = registration.installing || registration.waiting;
        while (worker && worker.state === "installing") {
          await new Promise((resolve) => worker.addEventListener("statechange", resolve, { once: true }));
        }
        return worker ? worker.state : "no new worker";
      });
      assert.equal(state, "installed", "the new build's worker is not waiting");
      // The running page goes on with the old set, while the new one waits whole.
      assert.deepEqual(await cachedFiles(first.page), { ...filesOf(site), ...filesOf(next) });
      const script = await first.page.evaluate(() => fetch("quivaline.js").then((r) => r.text()));
      assert.ok(!script.endsWith("// another build\n"), "a running page got the new build's script");
      await waitFor(first.page, "title texts", titleShown);
      assert.deepEqual(first.problems, []);
      await first.page.close();

      const second = await pageIn(context);
      await second.page.goto(own.url);
      await waitFor(second.page, "title texts of the new build", titleShown);
      assert.deepEqual(await cachedFiles(second.page), filesOf(next));
      // Only what changed (the script and the module) and the worker come again.
      const updated = own.sent.slice(updateFrom);
      measured.updateFiles = updated;
      assert.ok(!updated.some(([name]) => name === "quivaline.data"), "the unchanged data file came again");
      assert.deepEqual(second.problems, []);
    } finally {
      own.stop();
      await context.close();
      fs.rmSync(next, { recursive: true, force: true });
    }
  });

  test("without service workers, as over plain HTTP from another host, the page plays", async () => {
    const { page, problems } = await openPage(() => { delete Navigator.prototype.serviceWorker; });
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    assert.deepEqual(page.context().serviceWorkers(), []);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("Chromium finds the page installable, with icons of the sizes the manifest says", async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quivaline-profile-"));
    const context = await launchPersistent(profile, VIEWPORT);
    try {
      const page = context.pages()[0] || await context.newPage();
      await page.goto(server.url);
      await controlled(page);
      const cdp = await context.newCDPSession(page);
      const manifest = await cdp.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, []);
      assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
      const icons = JSON.parse(manifest.data).icons;
      assert.ok(icons.length > 0);
      for (const icon of icons) {
        const size = await page.evaluate((src) => new Promise((resolve, reject) => {
          const image = new Image();
          image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
          image.onerror = () => reject(new Error(`${src} does not load`));
          image.src = src;
        }), icon.src);
        assert.equal(size, icon.sizes, icon.src);
      }
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  });
});

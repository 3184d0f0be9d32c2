// A static file server on 127.0.0.1 for the site folder, on a free port, with the
// types a web host would send (the module must come as application/wasm, the
// manifest as application/manifest+json). `server.root` may be set to another
// folder to serve a new build from the same origin; `stop()` ends every
// connection too, so a page that kept one open cannot reach the site either.
// Nothing is compressed, as on a plain host; `server.sent` lists every file sent
// as [name, bytes]. `headers` go with every file.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
};

export function startServer(root, headers = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(server.root, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(server.root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = TYPES[path.extname(file)] || "application/octet-stream";
    const size = fs.statSync(file).size;
    response.writeHead(200, { ...headers, "Content-Type": type, "Content-Length": size });
    server.sent.push([path.relative(server.root, file), size]);
    fs.createReadStream(file).pipe(response);
  });
  server.root = root;
  server.sent = [];
  server.stop = () => {
    server.close();
    server.closeAllConnections();
  };
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolve(server);
    });
  });
}

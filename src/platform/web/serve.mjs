// Serves the browser build's folder over HTTP: node serve.mjs FOLDER [--host ADDRESS] [--port N].
// Only the page's files at the top of FOLDER are served (no listing, no subfolder, nothing
// outside it); the host is 127.0.0.1 unless --host says otherwise. Compressible files go out gzipped when the
// browser takes that. Prints "Serving FOLDER on http://HOST:PORT/" once it listens.
import { createServer } from "node:http";
import { readFileSync, realpathSync, statSync } from "node:fs";
import { extname, join, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

function usage(message) {
  console.error(`${message}\nusage: node serve.mjs FOLDER [--host ADDRESS] [--port N]`);
  process.exit(2);
}

const args = process.argv.slice(2);
let folder = null;
let host = "127.0.0.1";
let port = 8080;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--host" && i + 1 < args.length) host = args[++i];
  else if (args[i] === "--port" && i + 1 < args.length) port = Number(args[++i]);
  else if (!args[i].startsWith("--") && folder === null) folder = args[i];
  else usage(`unknown argument ${args[i]}`);
}
if (folder === null) usage("no folder to serve");
if (!Number.isInteger(port) || port < 0 || port > 65535) usage("the port must be 0 to 65535");
const root = realpathSync(resolve(folder));

// The file a request names, or null when it names nothing servable: only the page's own kinds
// of files at the top of the folder (no subfolder, no hidden file, no link out of it).
function fileOf(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://x").pathname);
  } catch {
    return null;
  }
  if (path === "/") path = "/index.html";
  if (!/^\/[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(path) || !(extname(path) in types)) return null;
  let file;
  try {
    file = realpathSync(join(root, path));
  } catch {
    return null;
  }
  if (!file.startsWith(root + sep)) return null;
  return statSync(file).isFile() ? file : null;
}

const zipped = new Map();  // file -> { mtime, body }
function gzipped(file, body) {
  const mtime = statSync(file).mtimeMs;
  const hit = zipped.get(file);
  if (hit && hit.mtime === mtime) return hit.body;
  const zip = gzipSync(body);
  zipped.set(file, { mtime, body: zip });
  return zip;
}

const server = createServer((request, response) => {
  const file = request.method === "GET" || request.method === "HEAD" ? fileOf(request.url) : null;
  if (!file) {
    response.writeHead(404, { "Content-Type": "text/plain" });
    response.end("not found\n");
    return;
  }
  let body = readFileSync(file);
  const type = types[extname(file)] || "application/octet-stream";
  // The service worker keeps the game offline; the browser's own cache always asks again, so a
  // new build is seen on the next visit.
  const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
  const accepts = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
  if (accepts && type !== "image/png") {
    body = gzipped(file, body);
    headers["Content-Encoding"] = "gzip";
  }
  headers["Content-Length"] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body);
});
server.on("error", (error) => {
  console.error(`Cannot serve on ${host}:${port}: ${error.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  const address = server.address();
  const shown = address.family === "IPv6" ? `[${address.address}]` : address.address;
  console.log(`Serving ${root} on http://${shown}:${address.port}/`);
});

// node serve.mjs [--lan] [--port N] [FOLDER]: serves the built page (build/web/site by default) and prints its address.
// Every answer asks the browser to check with the server before using its copy, which keeps a reload current and
// leaves keeping the site offline to the service worker. A file with a gzip-compressed copy beside it (FILE.gz, made
// by the build) is sent as that copy to a browser that accepts gzip.
import {createReadStream} from "node:fs";
import {stat} from "node:fs/promises";
import {createServer} from "node:http";
import {networkInterfaces} from "node:os";
import {extname, join, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// The file that a request names, or null when it names none inside the folder.
async function FileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://page").pathname);
  } catch {
    return null;
  }
  const file = resolve(root, "." + path);
  if (file !== root && !file.startsWith(root + sep)) return null;
  const found = await stat(file).catch(() => null);
  if (found?.isDirectory()) return FileFor(root, join(path, "index.html"));
  return found?.isFile() ? {file, size: found.size, modified: found.mtime} : null;
}

async function Answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, {Allow: "GET, HEAD"}).end();
    return;
  }
  const found = await FileFor(root, request.url);
  if (!found) {
    response.writeHead(404, {"Content-Type": "text/plain"}).end("Not found\n");
    return;
  }
  const modified = found.modified.toUTCString();
  const headers = {"Cache-Control": "no-cache", "Last-Modified": modified, "X-Content-Type-Options": "nosniff"};
  if (request.headers["if-modified-since"] === modified) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["Content-Type"] = kTypes[extname(found.file)] ?? "application/octet-stream";
  const compressed = await stat(found.file + ".gz").catch(() => null);
  let sent = found;
  if (compressed?.isFile()) {
    headers["Vary"] = "Accept-Encoding";
    if (AcceptsGzip(request.headers["accept-encoding"])) {
      headers["Content-Encoding"] = "gzip";
      sent = {file: found.file + ".gz", size: compressed.size};
    }
  }
  headers["Content-Length"] = sent.size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") return response.end();
  createReadStream(sent.file).on("error", () => response.destroy()).pipe(response);
}

// Whether an Accept-Encoding header takes gzip: named, or as *, and not with a weight of 0.
function AcceptsGzip(header = "") {
  return header.split(",").some((one) => {
    const [name, ...parameters] = one.split(";").map((part) => part.trim().toLowerCase());
    const weight = parameters.find((parameter) => parameter.startsWith("q="));
    return (name === "gzip" || name === "*") && !(weight && Number(weight.slice(2)) === 0);
  });
}

// Serves FOLDER on host:port (port 0 picks a free one); resolves to the server and its address.
export function Serve(folder, {host = "127.0.0.1", port = 0} = {}) {
  const root = resolve(folder);
  const server = createServer((request, response) =>
    Answer(root, request, response).catch(() => response.headersSent ? response.destroy() : response.writeHead(500).end()));
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done({server, url: `http://${host}:${server.address().port}/`}));
  });
}

function LanAddresses() {
  return Object.values(networkInterfaces()).flat().filter((one) => one.family === "IPv4" && !one.internal)
      .map((one) => one.address);
}

async function Main(args) {
  const lan = args.includes("--lan");
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  const folder = args.filter((arg, at) => !arg.startsWith("--") && at !== portAt + 1)[0] ??
      fileURLToPath(new URL("../../build/web/site", import.meta.url));
  const {server} = await Serve(folder, {host: lan ? "0.0.0.0" : "127.0.0.1", port});
  const bound = server.address().port;
  console.log(`Tapyard is served at http://127.0.0.1:${bound}/`);
  if (lan) for (const address of LanAddresses()) console.log(`  and on the local network at http://${address}:${bound}/`);
  console.log("Stop it with Ctrl+C.");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) Main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exit(1);
});

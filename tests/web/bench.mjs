// node bench.mjs [SECONDS] [GAME...]: prints what the web build costs in headless chromium on a phone's viewport:
// the bytes of a cold load as a server would send them gzip-compressed, the time to the first picture, and each
// game's frame times with software WebGL while its scripted player plays. Nothing here is asserted.
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import {EnterGame, LeaveGame} from "./hub.mjs";
import {kSite, kViewport, Phone, Serve, StartBrowser} from "./phone.mjs";

const kGames = readFileSync(new URL("../../app/games.txt", import.meta.url), "utf8").split("\n")
                   .filter((line) => /^[a-z_]+$/.test(line));
const seconds = Number(process.argv[2] ?? 5);
const games = process.argv.length > 3 ? process.argv.slice(3) : kGames;

function MB(bytes) {
  return (bytes / 1e6).toFixed(2);
}

// A first visit: a fresh profile, so nothing comes from a cache.
async function ColdLoad(browser, url) {
  const context = await browser.createBrowserContext();
  const files = new Set();
  const phone = await Phone.Open(context, url, {beforeLoad: (one) => one.on("requestfinished", (request) => {
    if (request.response()?.status() === 200) files.add(new URL(request.url()).pathname);
  })});
  const firstPicture = await phone.page.evaluate(() => performance.getEntriesByName("first picture")[0]?.startTime);
  let raw = 0, gzipped = 0;
  for (const file of files) {
    const bytes = readFileSync(join(kSite, file.endsWith("/") ? file + "index.html" : file));
    raw += bytes.length;
    gzipped += gzipSync(bytes, {level: 6}).length;
  }
  return {phone, context, files: files.size, raw, gzipped, firstPicture};
}

const site = await Serve(kSite);
const browser = await StartBrowser();
try {
  const cold = await ColdLoad(browser, site.url);
  console.log(`cold load: ${cold.files} files, ${MB(cold.raw)} MB, ${MB(cold.gzipped)} MB gzip-compressed (goal: under 12)`);
  console.log(`first picture: ${(cold.firstPicture / 1000).toFixed(2)} s after the request (goal: under 3)`);
  console.log(`\nframes with software WebGL at ${kViewport.width} × ${kViewport.height} CSS pixels at pixel ratio ${kViewport.deviceScaleFactor}, ${seconds} s a game, in ms`);
  console.log("game            median    p99    max");
  for (const game of games) {
    await EnterGame(cold.phone, game, kGames);
    const {frame_ms: frame, ok, error} = await cold.phone.Drive(`bench ${seconds}`);
    if (!ok) throw new Error(`${game}: ${error}`);
    console.log(`${game.padEnd(14)} ${frame.p50.toFixed(1).padStart(7)} ${frame.p99.toFixed(1).padStart(6)} ${frame.max.toFixed(1).padStart(6)}`);
    await LeaveGame(cold.phone);
  }
  await cold.context.close();
} finally {
  await browser.close();
  site.server.close();
}


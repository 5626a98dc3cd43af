// node bench.mjs [--ratio N] [SECONDS] [GAME...]: prints what the web build costs in headless chromium on a phone's
// viewport (pixel ratio 3 unless told): the bytes of a cold load as the server sends them and as they are, the time to
// the first picture, and for each game the frame times and the longest logic frame with software WebGL while its
// scripted player plays, and then the longest logic frame and the longest gap between the browser's frames while the
// game plays on in real time to the end of a run, tapped at a steady beat. Nothing here is asserted.
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {EnterGame, LeaveGame} from "./hub.mjs";
import {Control, kSite, kViewport, Phone, Serve, Sleep, StartBrowser} from "./phone.mjs";

const kGames = readFileSync(new URL("../../app/games.txt", import.meta.url), "utf8").split("\n")
                   .filter((line) => /^[a-z_]+$/.test(line));
const args = process.argv.slice(2);
const ratioAt = args.indexOf("--ratio");
const ratio = ratioAt >= 0 ? Number(args.splice(ratioAt, 2)[1]) : kViewport.deviceScaleFactor;
const seconds = Number(args[0] ?? 5);
const games = args.length > 1 ? args.slice(1) : kGames;
const kRunSeconds = 10;

function MB(bytes) {
  return (bytes / 1e6).toFixed(2);
}

// A first visit: a fresh profile, so nothing comes from a cache. Counts the bytes that the server sent.
async function ColdLoad(browser, url) {
  const context = await browser.createBrowserContext();
  const files = new Set();
  let sent = 0;
  const phone = await Phone.Open(context, url, {beforeLoad: async (page) => {
    await page.setViewport({...kViewport, deviceScaleFactor: ratio});
    const network = await page.createCDPSession();
    await network.send("Network.enable");
    network.on("Network.loadingFinished", (event) => (sent += event.encodedDataLength));
    page.on("requestfinished", (request) => {
      if (request.response()?.status() === 200) files.add(new URL(request.url()).pathname);
    });
  }});
  const firstPicture = await phone.page.evaluate(() => performance.getEntriesByName("first picture")[0]?.startTime);
  let raw = 0;
  for (const file of files) raw += readFileSync(join(kSite, file.endsWith("/") ? file + "index.html" : file)).length;
  return {phone, context, files: files.size, raw, sent, firstPicture};
}

// The longest gap between two of the browser's frames since the last call, and the longest logic of one of them.
function Longest(phone) {
  return phone.page.evaluate(() => {
    if (!window.benchGaps) {
      window.benchGaps = {last: 0, longest: 0};
      const step = (now) => {
        benchGaps.longest = Math.max(benchGaps.longest, benchGaps.last ? now - benchGaps.last : 0);
        benchGaps.last = now;
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }
    const gap = benchGaps.longest;
    benchGaps.longest = 0;
    benchGaps.last = 0;
    return {gap, logic: Module._tapyard_longest_logic?.() ?? NaN};
  });
}

// The game plays on in real time, tapped in the middle of its screen three times a second, which ends a run in
// every game that a finger can lose.
async function PlayOn(phone) {
  await Longest(phone);
  for (const end = Date.now() + kRunSeconds * 1000; Date.now() < end;) {
    await phone.Tap([360, 560]);
    await Sleep(250);
  }
  const longest = await Longest(phone);
  // The end of a run may bring an advert, which is closed by its button.
  for (let answer = await phone.State(); answer.advert; answer = await phone.State())
    if (Control(answer, "AdvertClose")) await phone.TapControl("AdvertClose");
  return longest;
}

const site = await Serve(kSite);
const browser = await StartBrowser();
try {
  const cold = await ColdLoad(browser, site.url);
  console.log(`cold load: ${cold.files} files, ${MB(cold.raw)} MB, ${MB(cold.sent)} MB as sent (goal: under 12)`);
  console.log(`first picture: ${(cold.firstPicture / 1000).toFixed(2)} s after the request (goal: under 3)`);
  console.log(`\nframes with software WebGL at ${kViewport.width} × ${kViewport.height} CSS pixels at pixel ratio ${ratio}, ` +
              `${seconds} s a game of its player and ${kRunSeconds} s of taps, in ms`);
  console.log("                  its player's frames and logic      to the end of a run");
  console.log("game            median    p99    max  logic        logic    gap");
  const cell = (value, width = 6) => (Number.isFinite(value) ? value.toFixed(1) : "-").padStart(width);
  for (const game of games) {
    await EnterGame(cold.phone, game, kGames);
    const {frame_ms: frame, logic_ms: logic, ok, error} = await cold.phone.Drive(`bench ${seconds}`);
    if (!ok) throw new Error(`${game}: ${error}`);
    const run = await PlayOn(cold.phone);
    console.log(`${game.padEnd(14)} ${cell(frame.p50, 7)} ${cell(frame.p99)} ${cell(frame.max)} ${cell(logic.max)} ` +
                `${cell(run.logic, 12)} ${cell(run.gap)}`);
    await LeaveGame(cold.phone);
  }
  await cold.context.close();
} finally {
  await browser.close();
  site.server.close();
}

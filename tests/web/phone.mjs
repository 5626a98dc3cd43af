// A phone for the browser tests: Debian's chromium, headless, drawing WebGL 2 in software, with a phone's screen
// and touch. Taps are real touch events sent through the browser's debugging protocol; the page's drive() is
// used only to read the state, wait and play, as the desktop driver's answers are read.
import {execFileSync} from "node:child_process";
import {mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

export {Serve} from "../../tools/web/serve.mjs";

export const kSite = process.env.TAPYARD_SITE ?? fileURLToPath(new URL("../../build/web/site", import.meta.url));
export const kViewport = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kScreen = {width: 720, height: 1280};  // what the games see, origin bottom left

// The browser: TAPYARD_CHROMIUM if set, else chromium on PATH.
function ChromiumPath() {
  if (process.env.TAPYARD_CHROMIUM) return process.env.TAPYARD_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {}
  }
  throw new Error("No chromium on PATH: install it, or name it in TAPYARD_CHROMIUM");
}

export async function StartBrowser() {
  const profile = await mkdtemp(join(tmpdir(), "tapyard-chromium-"));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // chromium will not start as root without it
  const browser = await puppeteer.launch(
      {executablePath: ChromiumPath(), headless: true, userDataDir: profile, args, defaultViewport: kViewport});
  browser.close = ((close) => async () => {
    await close();
    await rm(profile, {recursive: true, force: true});
  })(browser.close.bind(browser));
  return browser;
}

export function Sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// One tab of the page, held as a phone is.
export class Phone {
  static async Open(browser, url, {beforeLoad} = {}) {
    const page = await browser.newPage();
    await page.setViewport(kViewport);
    const phone = new Phone(page, await page.createCDPSession());
    page.on("pageerror", (error) => phone.errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && phone.logged.push(message.text()));
    if (beforeLoad) await beforeLoad(page);
    await page.goto(url);
    await phone.Started();
    return phone;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    this.logged = [];  // the lines of the console's errors
  }

  // Resolves once the program draws its first picture.
  async Started(timeout = 60000) {
    await this.page.waitForFunction(() => window.tapyard?.drive && document.getElementById("loading").classList.contains("gone"),
                                    {timeout, polling: 100});
  }

  async Reload() {
    await this.page.reload();
    await this.Started();
  }

  async Drive(line) {
    const answer = JSON.parse(await this.page.evaluate((command) => window.tapyard.drive(command), line));
    if (answer.faults?.length) throw new Error(`faults after "${line}": ${answer.faults.join("; ")}`);
    return answer;
  }

  State() {
    return this.Drive("wait 0");
  }

  // Frames until the answer satisfies the test; the last answer.
  async Until(test, what, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
      const answer = await this.State();
      if (test(answer)) return answer;
      if (Date.now() > end) throw new Error(`gave up waiting for ${what}; last in ${answer.scene}: ` +
                                            `${answer.controls.map((one) => one.name).join(", ")}; texts: ${answer.texts.join(" | ")}`);
      await Sleep(50);
    }
  }

  // Where a point of the game's screen lies in the page, in CSS pixels; as the program, it letterboxes the
  // 9:16 screen in the canvas.
  async PageSpot([x, y]) {
    const box = await this.page.evaluate(() => {
      const {left, top, width, height} = document.getElementById("canvas").getBoundingClientRect();
      return {left, top, width, height};
    });
    const scale = Math.min(box.width / kScreen.width, box.height / kScreen.height);
    const left = box.left + (box.width - kScreen.width * scale) / 2;
    const top = box.top + (box.height - kScreen.height * scale) / 2;
    return {x: left + x * scale, y: top + (kScreen.height - y) * scale};
  }

  async Touch(type, spot) {
    await this.cdp.send("Input.dispatchTouchEvent",
                        {type, touchPoints: spot ? [{...(await this.PageSpot(spot)), id: 1, radiusX: 8, radiusY: 8}] : []});
  }

  async Tap(spot) {
    await this.Touch("touchStart", spot);
    await this.State();
    await this.Touch("touchEnd");
    await this.State();
  }

  // A finger drawn from one point to another over some frames.
  async Drag(from, to, steps = 12) {
    await this.Touch("touchStart", from);
    for (let step = 1; step <= steps; ++step) {
      const along = step / steps;
      await this.Touch("touchMove", [from[0] + (to[0] - from[0]) * along, from[1] + (to[1] - from[1]) * along]);
      await this.State();
    }
    await this.Touch("touchEnd");
  }

  // Taps the control of that name where the program says it is, once a tap reaches it and it has stopped moving
  // (panels ease in). Gives up, with false, if the control named `unless` can be tapped first.
  async TapControl(name, {timeout, unless} = {}) {
    let before;
    const still = (answer) => {
      const control = Control(answer, name);
      const same = control && JSON.stringify(control) === JSON.stringify(before);
      before = control;
      return same || (unless && Control(answer, unless));
    };
    const answer = await this.Until(still, `a control "${name}"`, timeout);
    const control = Control(answer, name);
    if (unless && Control(answer, unless)) return false;
    await this.Tap([control.x, control.y]);
    return true;
  }
}

export function Control(answer, name) {
  return answer.controls.find((one) => one.name === name);
}

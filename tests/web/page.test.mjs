// The web build on a phone: every game entered and left by touch, progress kept over a reload, installable,
// playable offline, and a clear line when storage or the network fails.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {after, before, describe, test} from "node:test";
import {AtHub, EnterGame, LeaveGame, Scoreboard} from "./hub.mjs";
import {kSite, Phone, Serve, StartBrowser} from "./phone.mjs";

const kGames = readFileSync(new URL("../../app/games.txt", import.meta.url), "utf8").split("\n")
                   .filter((line) => /^[a-z_]+$/.test(line));

let browser, site;
before(async () => {
  site = await Serve(kSite);
  browser = await StartBrowser();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

describe("on a phone", () => {
  let phone;
  before(async () => (phone = await Phone.Open(browser, site.url)));
  after(() => phone.page.close());

  test("every game is entered by touch, played, and left by Home", async (t) => {
    const fresh = await Scoreboard(phone);
    let left = 0;  // a game that is not left leaves the phone where the next cannot be entered
    for (const game of kGames) {
      await t.test(game, async () => {
        await EnterGame(phone, game, kGames);
        const played = await phone.Drive("play 3");
        assert.ok(played.ok, played.error);
        await LeaveGame(phone);
        ++left;
      });
      if (left < kGames.indexOf(game) + 1) break;
    }
    phone.progress = {fresh, played: await Scoreboard(phone)};
    assert.notDeepEqual(phone.progress.played, phone.progress.fresh, "no best was stored");
    assert.deepEqual(phone.errors, []);
  });

  test("progress survives a reload", async () => {
    assert.ok(phone.progress, "needs the games played first");
    await phone.Reload();
    assert.deepEqual(await Scoreboard(phone), phone.progress.played);
  });

  test("a second tab says that the games are open elsewhere", async () => {
    const second = await browser.newPage();
    await second.goto(site.url);
    const line = await second.waitForFunction(() => {
      const notice = document.getElementById("notice");
      return !notice.hidden && notice.textContent;
    });
    assert.match(await line.jsonValue(), /another tab/);
    await second.close();
  });

  test("the page is installable", async () => {
    const {installabilityErrors} = await phone.cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
  });
});

test("after one load it plays with the network off", async () => {
  const own = await Serve(kSite);
  const phone = await Phone.Open(browser, own.url);
  await phone.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, {once: true}));
  });
  await new Promise((done) => own.server.close(done));
  own.server.closeAllConnections?.();
  await phone.page.setOfflineMode(true);
  await phone.Reload();
  const hub = await AtHub(phone);
  assert.ok(hub.controls.some((one) => kGames.includes(one.name)));
  await EnterGame(phone, kGames[0], kGames);
  assert.ok((await phone.Drive("play 1")).ok);
  await phone.page.close();
});

test("a page loaded offline and never kept says so", async () => {
  // The network drops while the program is on its way, on an origin whose files were never kept.
  const own = await Serve(kSite);
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (!/tapyard\.(js|wasm|data)$/.test(request.url())) return request.continue();
    await page.setOfflineMode(true);
    await request.abort("internetdisconnected");
  });
  await page.goto(own.url);
  const line = await page.waitForFunction(() => {
    const notice = document.getElementById("notice");
    return !notice.hidden && notice.textContent;
  });
  assert.match(await line.jsonValue(), /offline/);
  await page.close();
  own.server.close();
});

test("storage that the browser denies gives one clear line, and play goes on", async () => {
  const own = await Serve(kSite);
  const phone = await Phone.Open(browser, own.url, {beforeLoad: (page) => page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("The user denied permission to access the database.", "SecurityError");
    };
  })});
  const line = await phone.page.$eval("#notice", (notice) => !notice.hidden && notice.textContent);
  assert.match(line, /storage/);
  await AtHub(phone);
  await EnterGame(phone, kGames[0], kGames);
  assert.ok((await phone.Drive("play 2")).ok);
  await phone.page.close();
  own.server.close();
});


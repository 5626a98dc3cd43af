// The web build on a phone: every game entered and left by touch, progress kept over a reload, installable,
// playable offline, and a clear line when storage or the network fails.
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {get} from "node:http";
import {join} from "node:path";
import {gunzipSync} from "node:zlib";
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
    assert.deepEqual(phone.logged, [], "the games' own lines are information");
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

test("the server sends the compressed copies only to a browser that takes gzip", async () => {
  const Get = (file, encoding) => new Promise((done, fail) => get(site.url + file, {headers: {"Accept-Encoding": encoding}}, (answer) => {
    const parts = [];
    answer.on("data", (part) => parts.push(part)).on("end", () => done({answer, body: Buffer.concat(parts)}));
  }).on("error", fail));
  for (const file of ["tapyard.wasm", "tapyard.data", "tapyard.js", "index.html"]) {
    const original = readFileSync(join(kSite, file));
    const zipped = await Get(file, "deflate, gzip;q=0.8");
    assert.equal(zipped.answer.headers["content-encoding"], "gzip", file);
    assert.ok(zipped.body.length < original.length, file);
    assert.ok(gunzipSync(zipped.body).equals(original), file);
    for (const encoding of ["identity", "gzip;q=0"]) {
      const plain = await Get(file, encoding);
      assert.equal(plain.answer.headers["content-encoding"], undefined, `${file} for ${encoding}`);
      assert.ok(plain.body.equals(original), file);
    }
  }
  assert.doesNotMatch(readFileSync(join(kSite, "service_worker.js"), "utf8"), /\.gz"/, "the worker asks for the files themselves");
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

describe("progress in the browser's storage", () => {
  // A phone on an origin of its own, so that its storage starts empty, which counts the lines that it shows.
  async function OwnPhone({beforeLoad} = {}) {
    const own = await Serve(kSite);
    const phone = await Phone.Open(browser, own.url, {beforeLoad: async (page) => {
      await page.evaluateOnNewDocument(() => document.addEventListener("DOMContentLoaded", () => {
        const notice = document.getElementById("notice");
        window.linesShown = [];
        new MutationObserver(() => notice.hidden || linesShown.push(notice.textContent))
            .observe(notice, {attributes: true, childList: true});
      }));
      await beforeLoad?.(page);
    }});
    phone.origin = new URL(own.url).origin;
    phone.Close = async () => {
      await phone.page.close();
      own.server.close();
    };
    return phone;
  }

  // A run of the first game, which sets a new best; what the scoreboard says after it.
  async function Played(phone) {
    await EnterGame(phone, kGames[0], kGames);
    assert.ok((await phone.Drive("play 5")).ok);
    await LeaveGame(phone);
    return Scoreboard(phone);
  }

  // Resolves once the browser's storage holds the store as the page has it now.
  async function Saved(phone) {
    await phone.page.waitForFunction(() => new Promise((done) => {
      const request = indexedDB.open("/data");
      request.onerror = () => done(false);
      request.onsuccess = () => {
        const db = request.result;
        try {
          const read = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/prefs.db");
          read.onsuccess = () => done(+read.result?.timestamp === +FS.stat("/data/prefs.db").mtime);
          read.onerror = () => done(false);
        } catch {
          done(false);
        } finally {
          db.close();
        }
      };
    }), {polling: 250, timeout: 15000});
  }

  const Shown = (phone) => phone.page.evaluate(() => window.linesShown);
  const Line = (phone) => phone.page.waitForFunction(() => linesShown[0]).then((line) => line.jsonValue());
  const kRaw = /Cannot read|undefined|Error|transaction/;

  test("full, it says so once, and saves everything once there is room", async () => {
    const phone = await OwnPhone();
    const quota = (quotaSize) => phone.cdp.send("Storage.overrideQuotaForOrigin", {origin: phone.origin, quotaSize});
    await quota(1000);
    await Played(phone);
    const line = await Line(phone);
    assert.match(line, /storage is full/);
    assert.doesNotMatch(line, kRaw);
    assert.ok(phone.logged.some((one) => /QuotaExceeded|quota/i.test(one)), "the detail is on the console");
    await quota(undefined);
    const played = await Played(phone);
    await Saved(phone);
    assert.equal((await Shown(phone)).length, 1);
    await phone.Reload();
    assert.deepEqual(await Scoreboard(phone), played);
    await phone.Close();
  });

  test("cleared under the page, it keeps what is made after", async () => {
    const phone = await OwnPhone();
    const before = await Played(phone);
    await EnterGame(phone, kGames[0], kGames);
    await Saved(phone);
    // Cleared as the save of a new best is under way.
    const played = phone.Drive("play 5");
    await phone.cdp.send("Storage.clearDataForOrigin", {origin: phone.origin, storageTypes: "indexeddb"});
    assert.ok((await played).ok);
    await Saved(phone);
    await phone.Reload();
    const after = await Scoreboard(phone);
    const level = (board) => Number(/\d+/.exec(board[board.indexOf("Spindra") + 1]));  // the first game's
    assert.ok(level(after) > level(before), `${after} after ${before}`);
    assert.deepEqual(await Shown(phone), []);
    await phone.Close();
  });

  test("without IndexedDB, the games play and a lasting line says that progress is not kept", async () => {
    const phone = await OwnPhone({beforeLoad: (page) => page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", {get: () => undefined});
    })});
    const since = Date.now();
    assert.match(await Line(phone), /not kept in this browser/);
    await AtHub(phone);
    await EnterGame(phone, kGames[0], kGames);
    assert.ok((await phone.Drive("play 2")).ok);
    await phone.Drive(`wait ${Math.max(0, 9 - (Date.now() - since) / 1000)}`);
    assert.equal(await phone.page.$eval("#notice", (notice) => !notice.hidden && notice.textContent), await Line(phone));
    assert.deepEqual(phone.errors, []);
    await phone.Close();
  });

  test("denied by the browser, it gives one clear line, and play goes on", async () => {
    const phone = await OwnPhone({beforeLoad: (page) => page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException("The user denied permission to access the database.", "SecurityError");
      };
    })});
    const line = await Line(phone);
    assert.match(line, /not kept in this browser/);
    assert.ok(phone.logged.some((one) => /denied permission/.test(one)), "the detail is on the console");
    await AtHub(phone);
    await EnterGame(phone, kGames[0], kGames);
    assert.ok((await phone.Drive("play 2")).ok);
    await phone.Close();
  });
});

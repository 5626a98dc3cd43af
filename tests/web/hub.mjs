// The hub as a finger meets it: its rating panel closed, its list scrolled by a drag, its tiles and its scoreboard.
import assert from "node:assert/strict";
import {Control, Sleep} from "./phone.mjs";

// The hub, ready for a tap.
export async function AtHub(phone) {
  for (;;) {
    const answer = await phone.Until((one) => one.scene === "TopMenu" && one.controls.length > 0, "the hub", 30000);
    if (!Control(answer, "RateClose")) return answer;
    await phone.TapControl("RateClose");
  }
}

// Frames until the list stops moving, its inertia spent.
async function Settled(phone) {
  let before = "";
  for (;;) {
    const answer = await AtHub(phone);
    const now = JSON.stringify(answer.controls);
    if (now === before) return answer;
    before = now;
    await Sleep(100);
  }
}

function Tiles(answer, games) {
  return answer.controls.filter((one) => games.includes(one.name));
}

// A tile wholly in view, after dragging the list toward it if need be.
async function TileInView(phone, game, games) {
  let direction = 1;  // a drag upward brings the tiles further down the list into view
  for (let drag = 0; drag < 12; ++drag) {
    const answer = await Settled(phone);
    const tiles = Tiles(answer, games);
    const tallest = Math.max(...tiles.map((one) => one.h));
    const tile = Control(answer, game);
    if (tile && tile.h >= tallest * 0.95) return tile;
    if (tile) direction = tile.y < 640 ? 1 : -1;
    const [from, to] = direction > 0 ? [320, 820] : [820, 320];
    await phone.Drag([360, from], [360, to]);
    const after = Tiles(await Settled(phone), games);
    if (!tile && JSON.stringify(after) === JSON.stringify(tiles)) direction = -direction;  // the end of the list
  }
  throw new Error(`the tile "${game}" never came into view`);
}

// From the hub into a game, by a tap on its tile; resolves to the game's first scene. The rating panel may come up
// over the tile just as it is tapped: it is closed and the tile tapped again.
export async function EnterGame(phone, game, games) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    const tile = await TileInView(phone, game, games);
    await phone.Tap([tile.x, tile.y]);
    const opened = (one) => one.scene !== "TopMenu" || Control(one, "RateClose");
    const answer = await phone.Until(opened, `"${game}" to open`, 30000);
    if (answer.scene !== "TopMenu") return answer.scene;
  }
  throw new Error(`"${game}" did not open`);
}

// Home and the exit panel's Leave, by touch, back to the hub. A game may load its next stage or bring up a panel
// of its own just as Home or Leave is tapped, which takes the tap away under the finger: then Home is tapped again.
export async function LeaveGame(phone) {
  const left = (one) => one.scene === "TopMenu" || (!Control(one, "ExitYes") && Control(one, "Home"));
  for (let attempt = 0; attempt < 3; ++attempt) {
    await phone.TapControl("Home", {timeout: 10000});
    if (!(await phone.TapControl("ExitYes", {timeout: 5000}).catch(() => false))) continue;
    await phone.Until(left, "the hub, or the game without its exit panel", 30000);
    await Sleep(500);  // a load that has begun ends in the hub
    if ((await phone.State()).scene === "TopMenu") return AtHub(phone);
  }
  throw new Error("Leave never led back to the hub");
}

// What the scoreboard says, read by opening it and closing it again by touch. The rating panel may come up over
// the hub just then: it is closed and the scoreboard opened again.
export async function Scoreboard(phone) {
  const opened = (one) => Control(one, "ScoreboardClose") || Control(one, "RateClose");
  let board = null;
  for (let attempt = 0; attempt < 3 && !board; ++attempt) {
    await AtHub(phone);
    if (!(await phone.TapControl("Scoreboard", {unless: "RateClose"}))) continue;
    const answer = await phone.Until(opened, "the scoreboard");
    if (Control(answer, "ScoreboardClose")) board = answer;
  }
  assert.ok(board, "the scoreboard did not open");
  await phone.TapControl("ScoreboardClose");
  await phone.Until((one) => !Control(one, "ScoreboardClose"), "the scoreboard to close");
  return board.texts.slice(board.texts.indexOf("Scoreboard"));
}

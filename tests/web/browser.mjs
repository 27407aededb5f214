// Browser tests of the web build: Debian's Chromium headless (software WebGL 2 through
// SwiftShader), driven by puppeteer-core, the page served on 127.0.0.1 only.
//   node tests/web/browser.mjs BUILD-WEB SCREENSHOT-DIR
// Checks what a player does by touch alone (CDP touch events), by the game's log lines (the page
// routes them to the console) and by the pixels of screenshots, which stay in SCREENSHOT-DIR.
// Prints PASS or FAIL per test and "N passed, N failed"; exits non-zero on a failure.
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { Game, launchBrowser, sleep, startServer } from "./game.mjs";

const [buildDir, screenshotDir] = process.argv.slice(2).map((p) => p && resolve(p));
if (!buildDir || !screenshotDir) {
  console.error("usage: node browser.mjs BUILD-WEB SCREENSHOT-DIR");
  process.exit(2);
}
rmSync(screenshotDir, { recursive: true, force: true });
mkdirSync(screenshotDir, { recursive: true });
const profile = mkdtempSync(join(tmpdir(), "strikepoint-chromium-"));

// The reference screen's places the player touches (1280 x 720, as the page is).
const at = {
  adClose: [1105, 56],
  accept: [530, 500],
  later: [800, 500],
  play: [1130, 150],
  dailyBonus: [1130, 500],
  openChest: [640, 504],
  level1: [136, 160],
  startMission: [1005, 634],
  stick: [170, 560],
  look: [800, 250],
  fire: [1175, 545],
  ammo: [1095, 60, 50, 30],  // the rounds in the gun, "30" of "Ak47 30/120"
  horizon: [0, 300, 640, 100],  // a strip of the 3D view across the horizon
};

// Waits until the store the browser keeps has `value` under `key`.
async function waitForStored(game, key, value, timeout = 5000) {
  const end = Date.now() + timeout;
  let now;
  while ((now = await game.stored(key)) !== value) {
    if (Date.now() > end) throw new Error(`the browser's store has ${key} = ${now}, not ${value}`);
    await sleep(100);
  }
}

// Taps until the region's pixels change from what they were (a panel closes or opens).
async function tapUntilChanged(game, place, region, what, tries = 6) {
  const before = await game.pixels(region);
  for (let i = 0; i < tries; ++i) {
    await game.tap(place);
    await sleep(400);
    if (Game.difference(before, await game.pixels(region)) > 8) return;
  }
  throw new Error(`${what}: the screen did not change after ${tries} taps at ${place}`);
}

// Three fingers at once, as a player holds a phone: the stick pushed forward (the player
// walks), a drag on the right half (he looks around), FIRE held (the rounds go down).
async function playByThreeFingers(game) {
  const ammo = await game.pixels(at.ammo);
  const [sx, sy] = at.stick, [lx, ly] = at.look;
  await game.touch("touchStart", [[sx, sy]]);
  for (let step = 1; step <= 5; ++step) {
    await game.touch("touchMove", [[sx, sy - 18 * step]]);
    await sleep(50);
  }
  await game.waitForLog(/^First Click1$/, 5000);  // the tutorial saw the walk
  const stick = [sx, sy - 90];
  const view = await game.pixels(at.horizon);
  await game.touch("touchStart", [stick, [lx, ly]]);
  for (let step = 1; step <= 6; ++step) {
    await game.touch("touchMove", [stick, [lx + 25 * step, ly]]);
    await sleep(60);
  }
  const lookAt = [lx + 150, ly];
  await game.touch("touchStart", [stick, lookAt, at.fire]);
  await sleep(1200);
  await game.shot(join(screenshotDir, "mission.png"));
  await game.touch("touchEnd", []);
  const viewMoved = Game.difference(view, await game.pixels(at.horizon));
  if (viewMoved < 4) throw new Error(`the view did not turn (difference ${viewMoved})`);
  const ammoChanged = Game.difference(ammo, await game.pixels(at.ammo));
  if (ammoChanged < 3) throw new Error(`the rounds did not go down (difference ${ammoChanged})`);
}

// A fresh launch played by touch: the ad closed, the consent accepted, Play, level 1, a walk
// with the stick, a look with a drag, FIRE held until the ammunition counter drops.
async function firstLaunch(server) {
  const browser = await launchBrowser(profile);
  try {
    const game = await Game.open(browser, server.url);
    await game.waitForLog(/HandleAdOpening/, 20000);
    await game.waitForLog(/^Scene MainMenu$/, 10000);
    await sleep(1500);
    await game.shot(join(screenshotDir, "ad.png"));
    const before = await game.page.evaluate(() => Module.SDL2.audioContext.state);
    if (before !== "suspended") throw new Error(`the sound is ${before} before any touch`);
    await tapUntilChanged(game, at.adClose, [400, 180, 480, 100], "closing the ad");
    // The first touch started the sound and asked for full screen.
    const page = await game.page.evaluate(() => ({
      audio: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none",
      fullScreen: document.fullscreenElement !== null,
    }));
    if (page.audio !== "running") throw new Error(`the sound is ${page.audio} after a touch`);
    if (!page.fullScreen) throw new Error("the first touch did not ask for full screen");
    await game.shot(join(screenshotDir, "consent.png"));
    await game.tap(at.accept);
    await waitForStored(game, "accept", 1);
    await tapUntilChanged(game, at.later, [340, 200, 600, 100], "closing the studio's offer");
    await game.shot(join(screenshotDir, "menu.png"));
    await game.tap(at.play);
    await game.waitForLog(/^Scene LevelSelection$/);
    await sleep(1000);
    await game.shot(join(screenshotDir, "level-select.png"));
    await game.tap(at.level1);
    await sleep(800);
    await waitForStored(game, "level", 1);
    await game.tap(at.startMission);
    await game.waitForLog(/^Scene GamePlay$/, 20000);
    await game.waitForLog(/^level 1$/, 5000);
    await sleep(2000);
    await game.shot(join(screenshotDir, "mission-start.png"));
    await playByThreeFingers(game);
  } finally {
    await browser.close();
  }
}

// Opens the page on a browser whose profile has a player's settings, and waits for the menu
// with its interstitial closed.
async function openToMenu(browser, server) {
  const game = await Game.open(browser, server.url);
  await game.waitForLog(/^Scene MainMenu$/, 20000);
  await sleep(1500);
  await tapUntilChanged(game, at.adClose, [400, 180, 480, 100], "closing the ad");
  return game;
}

// The consent and the chest's coins are still there after a reload and after a restart of the
// browser (the same profile).
async function settingsSurvive(server) {
  let browser = await launchBrowser(profile);
  let coins;
  try {
    const game = await openToMenu(browser, server);
    if ((await game.stored("accept")) !== 1) throw new Error("the consent was lost on restart");
    await game.tap(at.dailyBonus);
    await sleep(800);
    await tapUntilChanged(game, at.later, [340, 200, 600, 100], "closing the studio's offer");
    await game.shot(join(screenshotDir, "daily-bonus.png"));
    coins = (await game.stored("score")) || 0;
    await game.tap(at.openChest);
    await waitForStored(game, "score", coins + 100);
    // The save counts once the browser has it: the page logs each finished write.
    await game.waitForLog(/^Settings stored in the browser/, 5000);
    await game.reload();
    await game.waitForLog(/^Browser storage ready/, 20000);
    if ((await game.stored("score")) !== coins + 100 || (await game.stored("accept")) !== 1)
      throw new Error("the coins or the consent were lost on reload");
  } finally {
    await browser.close();
  }
  browser = await launchBrowser(profile);
  try {
    const game = await openToMenu(browser, server);
    await game.shot(join(screenshotDir, "menu-after-restart.png"));
    if ((await game.stored("score")) !== coins + 100 || (await game.stored("accept")) !== 1)
      throw new Error("the coins or the consent were lost on restart");
  } finally {
    await browser.close();
  }
}

// A browser that refuses storage (as a private window may): the game still plays, and the
// player is told once that the progress will not be kept.
async function storageRefused(server) {
  const refusing = mkdtempSync(join(tmpdir(), "strikepoint-refusing-"));
  const browser = await launchBrowser(refusing);
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () {
        throw new DOMException("The user denied permission to access the database.",
                               "InvalidStateError");
      };
    });
    const game = await Game.open(browser, server.url, page);
    await game.waitForLog(/^Browser storage refused/, 20000);
    await game.waitForLog(/^Scene MainMenu$/, 20000);
    const notice = await page.$eval("#notice", (n) => (n.hidden ? "" : n.textContent));
    if (!/progress/.test(notice)) throw new Error(`no notice for the player (it reads "${notice}")`);
    await game.shot(join(screenshotDir, "storage-refused.png"));
    const notices = game.lines.filter((line) => /^Browser storage refused/.test(line)).length;
    if (notices !== 1) throw new Error(`the refusal was told ${notices} times`);
    // Saves go on in memory: the consent is kept for this visit.
    await sleep(1500);
    await tapUntilChanged(game, at.adClose, [400, 180, 480, 100], "closing the ad");
    await game.tap(at.accept);
    await waitForStored(game, "accept", 1);
  } finally {
    await browser.close();
    rmSync(refusing, { recursive: true, force: true });
  }
}

// The second visit works offline: the service worker answers from its cache. The window is
// taller than 16:9 this time, so the game's screen is letterboxed between bars.
async function offline(server) {
  const browser = await launchBrowser(profile);
  try {
    const game = await Game.open(browser, server.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.waitForLog(/^Browser storage ready/, 20000);
    server.stop();
    await game.page.setViewport({ width: 1000, height: 700, hasTouch: true });
    await game.reload();
    await game.waitForLog(/^Scene SplashHandOver$/, 20000);
    await sleep(500);
    await game.shot(join(screenshotDir, "offline-letterboxed.png"));
    // 1280 x 720 scaled to 1000 x 562.5: bars of 69 pixels above and below the screen.
    const bar = await game.pixels([0, 0, 1000, 60]);
    const screen = await game.pixels([0, 300, 1000, 60]);
    const brightest = bar.reduce((most, v, i) => (i % 4 === 3 ? most : Math.max(most, v)), 0);
    if (brightest > 16 || Game.difference(bar, screen) < 4)
      throw new Error("the screen is not letterboxed between dark bars");
    if (!(await game.page.evaluate(() => navigator.serviceWorker.controller !== null)))
      throw new Error("no service worker controls the page");
  } finally {
    await browser.close();
  }
}

// A new build replaces the cached one on the next visit: a copy of the page whose service worker
// then changes its version, as a new build's does.
async function newBuildReplacesCache() {
  const site = mkdtempSync(join(tmpdir(), "strikepoint-site-"));
  const fresh = mkdtempSync(join(tmpdir(), "strikepoint-update-"));
  for (const file of ["index.html", "page.js", "manifest.webmanifest", "icon.png", "sw.js",
                      "strikepoint.js", "strikepoint.wasm", "strikepoint.data"])
    copyFileSync(join(buildDir, file), join(site, file));
  const copy = await startServer(site);
  const browser = await launchBrowser(fresh);
  try {
    const game = await Game.open(browser, copy.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    const caches = () => game.page.evaluate(() => caches.keys());
    const before = await caches();
    if (before.length !== 1) throw new Error(`the first visit left the caches ${before}`);
    const worker = readFileSync(join(site, "sw.js"), "utf8");
    writeFileSync(join(site, "sw.js"), worker.replace(before[0], before[0] + "-next"));
    await game.reload();
    const end = Date.now() + 20000;
    let now = await caches();
    while (!(now.length === 1 && now[0] === before[0] + "-next")) {
      if (Date.now() > end) throw new Error(`after the new build the caches are ${now}`);
      await sleep(200);
      now = await caches();
    }
  } finally {
    await browser.close();
    copy.stop();
    rmSync(site, { recursive: true, force: true });
    rmSync(fresh, { recursive: true, force: true });
  }
}

// The offline test stops the server, so it comes last.
const tests = [
  ["first launch by touch", firstLaunch],
  ["settings survive a reload and a restart", settingsSurvive],
  ["refused storage", storageRefused],
  ["a new build replaces the cached one", newBuildReplacesCache],
  ["offline second visit", offline],
];
const server = await startServer(buildDir);
let passed = 0, failed = 0;
for (const [name, test] of tests) {
  try {
    await test(server);
    ++passed;
    console.log(`PASS ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}
server.stop();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

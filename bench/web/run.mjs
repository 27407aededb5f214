// The browser build's four figures, side by side with their goals:
//   1. the mission frame's CPU time in wasm (node) against the native headless frame: level 30
//      in a fight, timed by the scenario runner both ways (bench/web/level30.scenario);
//   2. the page's load to its first splash frame on 127.0.0.1 (a first visit, nothing cached);
//   3. frames per second of level 30 in Chromium headless on its software GL (SwiftShader);
//   4. the download, gzipped: strikepoint.wasm + strikepoint.js + strikepoint.data.
//   node bench/web/run.mjs [NATIVE-PROGRAM] [BUILD-WEB]   (default build/strikepoint, build-web)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { Game, launchBrowser, sleep, startServer } from "../../tests/web/game.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const root = resolve(here, "../..");
const nativeProgram = resolve(process.argv[2] || join(root, "build/strikepoint"));
const buildWeb = resolve(process.argv[3] || join(root, "build-web"));
const work = mkdtempSync(join(tmpdir(), "strikepoint-bench-web-"));

// Seconds a headless run of level 30 with `frames` frames takes, the best of five.
function runSeconds(command, args, frames) {
  const script = join(work, `level30-${frames}.scenario`);
  writeFileSync(script, readFileSync(join(here, "level30.scenario"), "utf8")
    .replace(/^frames FRAMES$/m, `frames ${frames}`));
  let best = Infinity;
  for (let i = 0; i < 5; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(command, [...args, "--headless", "--script", script], { stdio: "ignore" });
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
  }
  return best;
}

// Milliseconds of one frame: the time 6000 more frames (100 s of the fight) add, so start-up
// and loading drop out.
function frameMs(command, args) {
  return ((runSeconds(command, args, 6060) - runSeconds(command, args, 60)) / 6000) * 1000;
}

function downloadBytes() {
  let total = 0;
  const sizes = {};
  for (const name of ["strikepoint.wasm", "strikepoint.js", "strikepoint.data"]) {
    sizes[name] = gzipSync(readFileSync(join(buildWeb, name)), { level: 9 }).length;
    total += sizes[name];
  }
  return { total, sizes };
}

// The settings a player has who reached level 30 with the consent given, written into the
// page's storage as two copies of one save (the game reads them without a checksum, entry by
// entry), and kept in the browser.
async function reachLevel30(game) {
  await game.page.evaluate(() => new Promise((done, fail) => {
    const save = JSON.stringify({ generation: 1000000,
                                  ints: { accept: 1, level: 30, levelUnlock: 30, level30: 1 } });
    for (const f of ["settings.a.json", "settings.b.json"])
      Module.FS.writeFile("/strikepoint/" + f, save);
    Module.FS.syncfs(false, (error) => (error ? fail(error) : done()));
  }));
}

async function browserFigures(server) {
  const profile = mkdtempSync(join(work, "profile-"));
  const browser = await launchBrowser(profile);
  try {
    const game = await Game.open(browser, server.url);
    await game.waitForLog(/^Browser storage ready/, 20000);
    const load = await game.page.evaluate(async () => {
      while (performance.getEntriesByName("sp-first-frame").length === 0)
        await new Promise((r) => setTimeout(r, 20));
      return performance.getEntriesByName("sp-first-frame")[0].startTime;
    });
    await reachLevel30(game);
    await game.reload();
    await game.waitForLog(/^Scene MainMenu$/, 20000);
    await sleep(2500);
    await game.tap([1105, 56]);  // the interstitial's close
    await sleep(500);
    await game.tap([1130, 150]);  // Play
    await game.waitForLog(/^Scene LevelSelection$/);
    await sleep(500);
    await game.tap([1144, 420]);  // level 30
    await sleep(500);
    await game.tap([1005, 634]);  // Play
    await game.waitForLog(/^level 30$/, 30000);
    await sleep(3000);
    const fps = await game.page.evaluate(() => new Promise((done) => {
      let frames = 0;
      const start = performance.now();
      const count = (now) => {
        ++frames;
        if (now - start < 5000) requestAnimationFrame(count);
        else done((frames * 1000) / (now - start));
      };
      requestAnimationFrame(count);
    }));
    await game.shot(join(buildWeb, "bench-level30.png"));
    return { load, fps };
  } finally {
    await browser.close();
  }
}

const wasmArgs = ["--no-experimental-fetch", join(buildWeb, "strikepoint-headless.js")];
const nativeFrame = frameMs(nativeProgram, []);
const wasmFrame = frameMs(process.execPath, wasmArgs);
const download = downloadBytes();
const server = await startServer(buildWeb);
let page;
try {
  page = await browserFigures(server);
} finally {
  server.stop();
}
const mb = (bytes) => (bytes / (1024 * 1024)).toFixed(2);
const rows = [
  ["level 30 frame, wasm / native", `${(wasmFrame / nativeFrame).toFixed(2)}x ` +
     `(${wasmFrame.toFixed(3)} ms / ${nativeFrame.toFixed(3)} ms)`, "<= 2x"],
  ["load to the first splash frame", `${Math.round(page.load)} ms`, "< 2000 ms"],
  ["level 30 in Chromium, software GL", `${page.fps.toFixed(1)} fps`, ">= 30 fps"],
  ["download, gzipped wasm+js+data", `${mb(download.total)} MB (` +
     Object.entries(download.sizes).map(([n, b]) => `${n.split(".")[1]} ${mb(b)}`).join(", ") +
     ")", "<= 3 MB"],
];
for (const [name, value, goal] of rows)
  console.log(`${name.padEnd(36)} ${value.padEnd(44)} goal ${goal}`);
console.log(`(level 30 as the benchmark saw it: ${join(buildWeb, "bench-level30.png")})`);
rmSync(work, { recursive: true, force: true });

// What the browser tests and the benchmark share: the page's server, Debian's Chromium, and the
// game's page with its log lines, touches and pixels.
import { spawn } from "node:child_process";
import { accessSync, constants } from "node:fs";
import { fileURLToPath } from "node:url";
import { delimiter, join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const here = fileURLToPath(new URL(".", import.meta.url));
const serveScript = resolve(here, "../../src/platform/web/serve.mjs");
// Chromium: SP_CHROMIUM names it, else the first chromium on the PATH.
function findChromium() {
  if (process.env.SP_CHROMIUM) return process.env.SP_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    try {
      accessSync(join(dir, "chromium"), constants.X_OK);
      return join(dir, "chromium");
    } catch { /* not here */ }
  }
  throw new Error("no chromium on the PATH (install the package chromium, or set SP_CHROMIUM)");
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
export { sleep };

// Serves the folder on 127.0.0.1 at a free port; resolves to { url, stop() }.
export function startServer(folder) {
  return new Promise((done, fail) => {
    const server = spawn(process.execPath, [serveScript, folder, "--port", "0"],
                         { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", fail);
    server.on("exit", (code) => fail(new Error(`the server stopped (${code})`)));
    // The server ends with the tests, also when they are stopped.
    process.on("exit", () => server.kill());
    for (const signal of ["SIGINT", "SIGTERM"])
      process.on(signal, () => process.exit(1));
    server.stdout.on("data", (data) => {
      const found = /on (http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(data));
      if (found) done({ url: found[1], stop: () => server.kill() });
    });
  });
}

// Chromium headless drawing WebGL 2 in software, its profile in `profile` (the same folder is
// the same browser after a restart), reaching for no service of its own on the network. The
// sandbox is off only for root, for whom Chromium will not start with it.
export function launchBrowser(profile) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                `--user-data-dir=${profile}`, "--window-size=1280,720", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                            defaultViewport: null, protocolTimeout: 120000 });
}

export class Game {
  // Opens the page in a new tab (or in `page`) of 1280 x 720 CSS pixels with a touch screen.
  static async open(browser, url, page = null) {
    page = page || (await browser.newPage());
    await page.setViewport({ width: 1280, height: 720, hasTouch: true, isMobile: false });
    const game = new Game(page, await page.createCDPSession());
    await page.goto(url, { waitUntil: "load" });
    return game;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.lines = [];  // the game's log lines, "log: " taken off
    this.errors = [];    // errors the page threw
    this.glErrors = [];  // what WebGL reported
    this.seen = 0;    // waitForLog looks at lines from here on
    page.on("console", (message) => {
      const text = message.text();
      if (text.startsWith("log: ")) this.lines.push(text.slice(5));
      else if (/WebGL|GL_INVALID|GL_OUT_OF/.test(text)) this.glErrors.push(text);
    });
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  // Waits for a log line matching `pattern` after the last one waited for; returns it.
  async waitForLog(pattern, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      for (let i = this.seen; i < this.lines.length; ++i) {
        if (pattern.test(this.lines[i])) {
          this.seen = i + 1;
          return this.lines[i];
        }
      }
      if (Date.now() > end)
        throw new Error(`no log line ${pattern} within ${timeout} ms (last lines: ` +
                        `${this.lines.slice(-5).join(" | ")})`);
      await sleep(50);
    }
  }

  // Loads the page again; log lines from before are not waited for.
  async reload() {
    this.seen = this.lines.length;
    await this.page.reload({ waitUntil: "load" });
  }

  // Touches: `points` is a list of [x, y] (one per finger, ids by position in the list).
  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tap([x, y]) {
    await this.touch("touchStart", [[x, y]]);
    await sleep(120);
    await this.touch("touchEnd", []);
    await sleep(300);
  }

  // The screen's pixels in a region (reference coordinates) as RGBA bytes, decoded by the page.
  async pixels([x, y, width, height]) {
    const png = await this.page.screenshot({ clip: { x, y, width, height }, encoding: "base64" });
    return this.page.evaluate(async (data, w, h) => {
      const blob = await (await fetch("data:image/png;base64," + data)).blob();
      const canvas = new OffscreenCanvas(w, h);
      const context = canvas.getContext("2d");
      context.drawImage(await createImageBitmap(blob), 0, 0);
      return Array.from(context.getImageData(0, 0, w, h).data);
    }, png, width, height);
  }

  // How different two pixel lists are: the mean difference of a channel, 0 to 255.
  static difference(a, b) {
    let sum = 0;
    for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
    return sum / a.length;
  }

  // Saves a screenshot of the page.
  async shot(path) {
    await this.page.screenshot({ path });
  }

  // The settings store's value of a key as the browser keeps it: the newer of the two files in
  // the page's IndexedDB-backed folder, or undefined.
  async stored(key) {
    return this.page.evaluate((name) => {
      let best = null;
      for (const file of ["settings.a.json", "settings.b.json"]) {
        try {
          const json = JSON.parse(Module.FS.readFile("/strikepoint/" + file, { encoding: "utf8" }));
          if (!best || json.generation > best.generation) best = json;
        } catch (e) { /* not written yet */ }
      }
      if (!best) return undefined;
      for (const section of ["ints", "floats", "strings"])
        if (best[section] && name in best[section]) return best[section][name];
      return undefined;
    }, key);
  }
}

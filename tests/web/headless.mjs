// The game's rules in wasm are the native program's: runs every scenario script of
// tests/scenarios/ with the native headless runner and with build-web/strikepoint-headless.js
// under node, and checks that both print the same lines and end with the same exit code (and
// that the exit code is 0: every script passes).
//   node tests/web/headless.mjs NATIVE-PROGRAM WASM-SCRIPT [JOBS]
// Prints one line per script and ends with "N passed, N failed"; exits non-zero on a failure.
import { execFile } from "node:child_process";
import { readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const [nativeProgram, wasmScript, jobsText] = process.argv.slice(2);
if (!nativeProgram || !wasmScript) {
  console.error("usage: node headless.mjs NATIVE-PROGRAM WASM-SCRIPT [JOBS]");
  process.exit(2);
}
const jobs = Math.max(1, Number(jobsText) || 2);
const scenarios = resolve(fileURLToPath(import.meta.url), "../../scenarios");
const scripts = readdirSync(scenarios).filter((f) => f.endsWith(".scenario")).sort();

// Runs a program to its end; resolves to its exit code and output.
function run(file, args) {
  return new Promise((done) => {
    execFile(file, args, { maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      const code = error ? (typeof error.code === "number" ? error.code : -1) : 0;
      done({ code, stdout, stderr });
    });
  });
}

async function check(name) {
  const script = join(scenarios, name);
  const [native, wasm] = await Promise.all([
    run(nativeProgram, ["--headless", "--script", script]),
    run(process.execPath, [wasmScript, "--headless", "--script", script]),
  ]);
  const problems = [];
  if (native.code !== 0) problems.push(`the native program exits with ${native.code}`);
  if (wasm.code !== native.code)
    problems.push(`exit code ${wasm.code} in wasm, ${native.code} native`);
  if (wasm.stdout !== native.stdout) {
    const a = native.stdout.split("\n"), b = wasm.stdout.split("\n");
    const line = a.findIndex((text, i) => text !== b[i]);
    problems.push(`output differs from line ${line + 1}: native "${a[line]}", wasm "${b[line]}"` +
                  (wasm.stderr ? `; wasm stderr: ${wasm.stderr.trim().split("\n").slice(0, 2).join(" / ")}` : ""));
  }
  return problems;
}

let passed = 0, failed = 0, next = 0;
async function worker() {
  while (next < scripts.length) {
    const name = scripts[next++];
    const problems = await check(name);
    if (problems.length === 0) {
      ++passed;
      console.log(`SAME ${name}`);
    } else {
      ++failed;
      console.log(`DIFF ${name}: ${problems.join("; ")}`);
    }
  }
}
await Promise.all(Array.from({ length: jobs }, worker));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

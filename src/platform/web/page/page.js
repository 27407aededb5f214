// The page around the game: hands emscripten the canvas, shows the loading line, a notice the
// game asks for and the reason when the game cannot run; on the first touch asks for full
// screen in landscape (where the browser allows) and starts the sound; keeps the game for
// offline play through the service worker.
"use strict";

const statusLine = document.getElementById("status");
const noticeLine = document.getElementById("notice");

// A line over the game for a few seconds.
function showNotice(text) {
  noticeLine.textContent = text;
  noticeLine.hidden = false;
  setTimeout(function () { noticeLine.hidden = true; }, 8000);
}

var Module = {
  canvas: document.getElementById("canvas"),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  setStatus: function (text) {
    statusLine.textContent = text;
    statusLine.hidden = text === "";
  },
  // Called by the game.
  spNotice: showNotice,
  spFailed: function (reason) {
    statusLine.textContent = "Strikepoint cannot run here: " + reason;
    statusLine.hidden = false;
  },
  spFirstFrame: function () {
    statusLine.hidden = true;
    performance.mark("sp-first-frame");
  },
};

// The first touch (or click, or key) asks for what needs the player's gesture: full screen and a
// landscape lock where the browser allows, and the sound. A touch counts as that gesture when it
// ends, so the page listens for the end.
function onFirstGesture() {
  for (const type of gestures) window.removeEventListener(type, onFirstGesture, true);
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === "suspended") audio.resume();
  const root = document.documentElement;
  if (!document.fullscreenElement && root.requestFullscreen) {
    root.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock("landscape");
    }).catch(function () { /* the browser said no; the game plays in the page */ });
  }
}
const gestures = ["touchend", "mouseup", "keydown"];
for (const type of gestures) window.addEventListener(type, onFirstGesture, true);

// The game's files are kept for offline play; a new build's worker replaces the old cache.
if ("serviceWorker" in navigator && window.isSecureContext) {
  window.addEventListener("load", function () {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.log("log: No offline copy: " + error);
    });
  });
}

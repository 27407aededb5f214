// The browser's side of the game's web backends (linked with --js-library): the settings folder
// on IndexedDB, new tabs for web addresses, and what the page is told. The storage's state lives
// in Module.spStorage: ready (the first read finished), lasting (IndexedDB keeps the folder),
// busy and again (a write runs; one more is wanted after it), done (writes finished).
mergeInto(LibraryManager.library, {
  sp_storage_open__deps: ["$FS", "$IDBFS"],
  sp_storage_open: function (folder) {
    const path = UTF8ToString(folder);
    const state = { ready: false, lasting: false, busy: false, again: false, done: 0 };
    Module.spStorage = state;
    FS.mkdir(path);
    const refuse = function (reason) {
      state.ready = true;
      state.lasting = false;
      console.log("log: Browser storage refused (" + reason + "): progress will not be kept");
      if (Module.spNotice)
        Module.spNotice("This browser does not keep your progress: it is lost when the page closes.");
    };
    try {
      if (typeof indexedDB === "undefined") return refuse("no IndexedDB");
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      return refuse(String(e));
    }
    FS.syncfs(true, function (error) {
      if (error) {
        FS.unmount(path);
        return refuse(String(error));
      }
      state.ready = true;
      state.lasting = true;
      console.log("log: Browser storage ready: " + path);
    });
  },

  sp_storage_ready: function () {
    return Module.spStorage && Module.spStorage.ready ? 1 : 0;
  },

  sp_storage_sync__deps: ["$FS"],
  sp_storage_sync: function () {
    const state = Module.spStorage;
    if (!state || !state.lasting) return;
    if (state.busy) {
      state.again = true;
      return;
    }
    const write = function () {
      state.busy = true;
      state.again = false;
      FS.syncfs(false, function (error) {
        state.busy = false;
        if (error) {
          console.log("log: Browser storage could not store the settings: " + error);
        } else {
          state.done++;
          console.log("log: Settings stored in the browser (" + state.done + ")");
        }
        if (state.again) write();
      });
    };
    write();
  },

  // Opens the address in a new tab with no link back to the game's page (which is why the
  // browser cannot tell whether the tab opened).
  sp_open_tab: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  },

  sp_page_failed: function (reason) {
    if (Module.spFailed) Module.spFailed(UTF8ToString(reason));
  },

  sp_page_first_frame: function () {
    if (Module.spFirstFrame) Module.spFirstFrame();
  },
});

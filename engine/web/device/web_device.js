// The page's side of engine/web/device (emscripten's --js-library): links,
// downloads, the data folder in IndexedDB, and what the page reports.
mergeInto(LibraryManager.library, {
  brisko_open_link: function (url) {
    // The address is a string argument, never code. Not "noopener", with
    // which a browser answers null even for a tab it opened: the new tab
    // is cut off from this page by hand instead. Null: a blocked pop-up.
    const tab = window.open(UTF8ToString(url), "_blank");
    if (tab === null) return 0;
    tab.opener = null;
    return 1;
  },

  brisko_download: function (bytes, length, mimeType, name) {
    const data = HEAPU8.slice(bytes, bytes + length);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([data], { type: UTF8ToString(mimeType) }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  },

  brisko_storage_mount__deps: ["$FS", "$IDBFS"],
  brisko_storage_mount: function (folder) {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function (error) {
      if (error) console.warn("brisko: the stored data could not be read:", error);
      Module.briskoSync = { running: false, again: false };
      _brisko_storage_ready();
    });
  },

  // A sync asked for while one runs is run once more after it: the last save always lands.
  brisko_storage_sync__deps: ["$FS"],
  brisko_storage_sync: function () {
    const state = Module.briskoSync;
    if (!state) return;
    if (state.running) {
      state.again = true;
      return;
    }
    const run = function () {
      state.running = true;
      FS.syncfs(false, function (error) {
        if (error) console.warn("brisko: the data could not be stored:", error);
        state.running = false;
        if (state.again) {
          state.again = false;
          run();
        }
      });
    };
    run();
  },

  brisko_report: function (state) {
    document.body.dataset.brisko = UTF8ToString(state);
  },

  // Whether the page's address asks for `name` (?name or &name).
  brisko_page_flag: function (name) {
    return new URLSearchParams(window.location.search).has(UTF8ToString(name)) ? 1 : 0;
  },

  brisko_page_origin: function () {
    return allocateUTF8(window.location.origin);
  },
});

// The page's half of the web build, run before the game starts.
//
// The per-user folder is /save in the browser's persistent storage
// (IndexedDB through emscripten's file system): read in before main() runs,
// and written out after every change of the save (Module.qvFlush, called by
// the file layer once a save file is in place).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/save';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('qv-save');
  FS.syncfs(true, function (err) {
    if (err) err_('The saved game could not be read: ' + err);
    removeRunDependency('qv-save');
  });
});

function err_(text) {
  (Module.printErr || console.warn)(text);
}

// One write-out at a time; a request during one runs once it is done.
Module.qvFlushes = { asked: 0, done: 0 };
var qvFlushing = false;
var qvFlushAgain = false;
Module.qvFlush = function () {
  Module.qvFlushes.asked++;
  if (qvFlushing) { qvFlushAgain = true; return; }
  qvFlushing = true;
  var asked = Module.qvFlushes.asked;
  FS.syncfs(false, function (err) {
    qvFlushing = false;
    if (err) err_('The game could not be saved: ' + err);
    else keepStorage();
    Module.qvFlushes.done = asked;
    if (qvFlushAgain) { qvFlushAgain = false; Module.qvFlushes.asked--; Module.qvFlush(); }
  });
};

// Asks the browser once to keep the saves even when space runs short.
var qvPersistAsked = false;
function keepStorage() {
  if (qvPersistAsked || !navigator.storage || !navigator.storage.persist) return;
  qvPersistAsked = true;
  navigator.storage.persisted().then(function (kept) {
    if (!kept) return navigator.storage.persist();
  }).catch(function () {});
}

// Vibration only where the browser has it, and once the player has touched
// the page (before that the browser refuses and complains).
Module.qvVibrate = function (ms) {
  if (typeof navigator.vibrate !== 'function') return;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
  navigator.vibrate(ms);
};

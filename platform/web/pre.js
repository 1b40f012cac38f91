// The page's half of the web build, run before the game starts.
//
// The per-user folder is /save. It lives in the browser's IndexedDB, one
// record a file or folder, keyed by its path, in the database, store and
// record layout of emscripten's IDBFS (which earlier builds used): their
// saves read as they are, and a page of an earlier build (a copy the service
// worker kept) reads ours. The folder is read into memory before main() runs
// and written out after every change of the save (Module.qvFlush, called by
// the file layer once a save file is in place).
//
// What goes wrong with the storage is handed to the game in
// Module.qvStorageTroubles, which the game takes once a frame to show the
// player a notice:
//   "unavailable"   the stored folder could not be read, twice, or the
//                   browser keeps no storage for the page: the game plays on
//                   in memory and nothing is written out this visit, so what
//                   is stored stays as it was for the next one;
//   "write-failed"  a write-out failed: the store keeps what the last good
//                   one wrote, and the next one writes what this one missed.
// Module.qvFlushes counts the write-outs asked for and how each ended.

var QV_ROOT = '/save';            // also the database's name, as IDBFS names it
var QV_DB_VERSION = 21;           // IDBFS's database version,
var QV_STORE = 'FILE_DATA';       // object store
var QV_STAMPS = 'timestamp';      // and index on the records' times
var QV_OPEN_WAIT_MS = 5000;       // an open that neither succeeds nor fails by then has failed
var QV_RETRY_MS = 200;

Module.qvStorageTroubles = [];
Module.qvFlushes = { asked: 0, done: 0, failed: 0 };

var qvDb = null;        // the open database, once the folder was read
var qvKept = false;     // the folder was read: write-outs go to storage
var qvLeftAlone = {};   // stored records of no kind we know: never deleted
var qvStored = {};      // path -> { mode, bytes }: what the store holds, as last read or written

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = QV_ROOT;
  FS.mkdir(QV_ROOT);
  addRunDependency('qv-save');
  qvLoad(1, function () { removeRunDependency('qv-save'); });
});

function err_(text) {
  (Module.printErr || console.warn)(text);
}

function qvText(error) {
  if (!error) return 'unknown error';
  return error.name && error.message ? error.name + ': ' + error.message : String(error.message || error);
}

// A path that belongs in the folder: below /save, no empty, "." or ".." steps.
function qvInside(path) {
  if (typeof path !== 'string' || path.indexOf(QV_ROOT + '/') !== 0) return false;
  return path.slice(QV_ROOT.length + 1).split('/').every(function (step) {
    return step !== '' && step !== '.' && step !== '..';
  });
}

// ---- the database ----

// Opens the database as IDBFS does (creating its store and index when new).
// A browser that refuses storage to the page throws on the first touch of
// indexedDB (SecurityError) or has none.
function qvOpen(done) {
  var settled = false;
  var timer = setTimeout(function () { finish(new Error('IndexedDB gave no answer')); }, QV_OPEN_WAIT_MS);
  function finish(error, db) {
    if (settled) {
      if (db) db.close();
      return;
    }
    settled = true;
    clearTimeout(timer);
    done(error, db);
  }
  var request;
  try {
    var factory = window.indexedDB;
    if (!factory) throw new Error('this browser has no IndexedDB for the page');
    request = factory.open(QV_ROOT, QV_DB_VERSION);
  } catch (e) {
    finish(e);
    return;
  }
  request.onupgradeneeded = function () {
    var db = request.result;
    var store = db.objectStoreNames.contains(QV_STORE) ? request.transaction.objectStore(QV_STORE)
                                                        : db.createObjectStore(QV_STORE);
    if (!store.indexNames.contains(QV_STAMPS)) store.createIndex(QV_STAMPS, QV_STAMPS, { unique: false });
  };
  request.onsuccess = function () { finish(null, request.result); };
  request.onerror = function (e) {
    e.preventDefault();
    finish(request.error || new Error('IndexedDB could not be opened'));
  };
}

// The database of the visit, opened again when the browser closed it.
function qvConnection(done) {
  if (qvDb) {
    done(null, qvDb);
    return;
  }
  qvOpen(function (error, db) {
    if (!error) qvUse(db);
    done(error, db);
  });
}

function qvUse(db) {
  qvDb = db;
  var drop = function () {
    if (qvDb === db) qvDb = null;
  };
  // Another page asks for a new version or to delete it: let it.
  db.onversionchange = function () { db.close(); drop(); };
  db.onclose = drop;
}

// Every record of the store: [{ path, entry }], read in one transaction.
function qvReadRecords(db, done) {
  var records = [];
  var transaction;
  try {
    transaction = db.transaction([QV_STORE], 'readonly');
    var cursor = transaction.objectStore(QV_STORE).openCursor();
    cursor.onsuccess = function () {
      var at = cursor.result;
      if (!at) return;
      records.push({ path: at.key, entry: at.value });
      at.continue();
    };
  } catch (e) {
    done(e);
    return;
  }
  transaction.oncomplete = function () { done(null, records); };
  transaction.onabort = function () { done(transaction.error || new Error('reading was cut short')); };
}

// ---- reading the folder in ----

function qvBytes(contents) {
  if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
  if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
  if (Array.isArray(contents)) return Uint8Array.from(contents);
  return null;
}

// Makes the records into the folder in memory: folders and files first,
// each file's folders made when their own record is missing; then each
// record's mode and time (making a file touches its folder's time). Whatever
// fails here fails the read.
function qvPlace(records) {
  var placed = [];
  records.filter(function (r) { return qvInside(r.path); })
    .sort(function (a, b) { return a.path < b.path ? -1 : a.path > b.path ? 1 : 0; })
    .forEach(function (r) {
      var entry = r.entry || {};
      var bytes = FS.isFile(entry.mode) ? qvBytes(entry.contents) : null;
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(r.path, entry.mode);
      } else if (bytes) {
        FS.mkdirTree(r.path.slice(0, r.path.lastIndexOf('/')));
        FS.writeFile(r.path, bytes);
      } else {
        err_('A stored record of an unknown kind is left as it is: ' + r.path);
        qvLeftAlone[r.path] = true;
        return;
      }
      placed.push(r);
      qvStored[r.path] = { mode: entry.mode, bytes: bytes };
    });
  placed.forEach(function (r) {
    var time = +new Date(r.entry.timestamp);
    FS.chmod(r.path, r.entry.mode);
    if (isFinite(time)) FS.utime(r.path, time, time);
  });
}

// Empties the folder in memory (after a read that failed halfway).
function qvClear(folder) {
  FS.readdir(folder).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    if (FS.isDir(FS.lstat(path).mode)) {
      qvClear(path);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  });
}

// Reads the stored folder; a failed read is tried once more. When that fails
// too, the game plays in memory this visit: nothing it writes goes out, so
// it cannot write over a save that is there but could not be read.
function qvLoad(attempt, then) {
  qvOpen(function (error, db) {
    if (error) return failed(error);
    qvReadRecords(db, function (error, records) {
      try {
        if (error) throw error;
        qvPlace(records);
      } catch (e) {
        db.close();
        return failed(e);
      }
      qvUse(db);
      qvKept = true;
      then();
    });
  });
  function failed(error) {
    qvLeftAlone = {};
    qvStored = {};
    qvClear(QV_ROOT);
    if (attempt < 2) {
      err_('The saved game could not be read (' + qvText(error) + '); trying again.');
      setTimeout(function () { qvLoad(attempt + 1, then); }, QV_RETRY_MS);
      return;
    }
    err_('The saved game could not be read (' + qvText(error) + '): this visit plays without saving.');
    Module.qvStorageTroubles.push('unavailable');
    then();
  }
}

// ---- writing the folder out ----

// The folder in memory now: path -> { mode, time, bytes (files) }.
function qvLocal() {
  var entries = {};
  (function walk(folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var stat = FS.stat(path);
      var entry = { mode: stat.mode, time: +stat.mtime };
      if (FS.isDir(stat.mode)) walk(path);
      else if (FS.isFile(stat.mode)) entry.bytes = FS.readFile(path);
      else return;
      entries[path] = entry;
    });
  })(QV_ROOT);
  return entries;
}

// (a transaction that is over already throws)
function qvAbort(transaction) {
  try {
    transaction.abort();
  } catch (e) {}
}

function qvSame(entry, stored) {
  if (!stored || stored.mode !== entry.mode) return false;
  var a = entry.bytes || null, b = stored.bytes;
  if (!a || !b) return a === b;
  if (a.length !== b.length) return false;
  for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// One transaction makes the store the folder in memory: the records that
// are new or of another time are put, those of entries gone are deleted
// (unless the read left them alone). It ends well only when the transaction
// completes; a request that fails or throws aborts all of it.
function qvStoreFolder(done) {
  var local;
  try {
    local = qvLocal();
  } catch (e) {
    done(e);
    return;
  }
  qvConnection(function (error, db) {
    if (error) return done(error);
    var transaction, store, stamps, failure = null;
    try {
      transaction = db.transaction([QV_STORE], 'readwrite', { durability: 'strict' });
    } catch (e) {
      if (qvDb === db) qvDb = null;
      done(e);
      return;
    }
    // (a failed request aborts the transaction; should it not, its failure
    // still fails the write-out)
    var written = {};
    transaction.oncomplete = function () {
      if (!failure) {
        Object.keys(written).forEach(function (path) {
          if (written[path]) qvStored[path] = written[path];
          else delete qvStored[path];
        });
      }
      done(failure);
    };
    transaction.onabort = function () { done(failure || transaction.error || new Error('the write was cut short')); };
    try {
      store = transaction.objectStore(QV_STORE);
      stamps = store.index(QV_STAMPS).openKeyCursor();
    } catch (e) {
      failure = e;
      qvAbort(transaction);
      return;
    }
    var watch = function (request) {
      request.onerror = function () { failure = failure || request.error || new Error('the store refused a record'); };
    };
    var stored = {};
    stamps.onsuccess = function () {
      var at = stamps.result;
      if (at) {
        stored[at.primaryKey] = +at.key;
        at.continue();
        return;
      }
      try {
        Object.keys(local).sort().forEach(function (path) {
          var entry = local[path];
          // (a time alone does not tell two writes of the same millisecond apart)
          if (stored[path] === entry.time && qvSame(entry, qvStored[path])) return;
          var record = { timestamp: new Date(entry.time), mode: entry.mode };
          if (entry.bytes) record.contents = entry.bytes;
          watch(store.put(record, path));
          written[path] = { mode: entry.mode, bytes: entry.bytes || null };
        });
        Object.keys(stored).sort().reverse().forEach(function (path) {
          if (path in local || !qvInside(path) || qvLeftAlone[path]) return;
          watch(store.delete(path));
          written[path] = null;
        });
      } catch (e) {
        failure = failure || e;
        qvAbort(transaction);
      }
    };
  });
}

// One write-out at a time; requests during one are written by one more.
var qvWriting = false;
var qvWriteAgain = false;
Module.qvFlush = function () {
  Module.qvFlushes.asked++;
  if (Module.qvSaved) Module.qvSaved();
  if (!qvKept) return;
  if (qvWriting) {
    qvWriteAgain = true;
    return;
  }
  qvWriteOut();
};

function qvWriteOut() {
  qvWriting = true;
  var covers = Module.qvFlushes.asked;
  qvStoreFolder(function (error) {
    var counts = Module.qvFlushes;
    var settled = covers - counts.done - counts.failed;
    if (error) {
      counts.failed += settled;
      err_('The game could not be saved: ' + qvText(error));
      Module.qvStorageTroubles.push('write-failed');
    } else {
      counts.done += settled;
      keepStorage();
    }
    qvWriting = false;
    if (qvWriteAgain) {
      qvWriteAgain = false;
      qvWriteOut();
    }
  });
}

// Hands the save to another page (which asked to play there): the folder
// written out once more, and then nothing from this page. Resolves when that
// write-out has ended, well or not.
Module.qvSettle = function () {
  return new Promise(function (resolve) {
    if (!qvKept) return resolve();
    Module.qvFlush();
    qvKept = false;
    (function ended() {
      if (qvWriting) return setTimeout(ended, 20);
      if (qvDb) qvDb.close();
      qvDb = null;
      resolve();
    })();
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

// ---- the music ----

// The tracks are not in the packed data: each is fetched when the game first
// plays it (platform/web/Browser.cpp asks, by its path in the data folder)
// and kept in the music cache for the visits after, offline ones too. The
// page's table (Module.qvSite.tracks, written by the build) gives each its
// address, which holds a hash of its contents. Module.qvTracks tells the
// game how each one went: "loading", "ready" or "failed" (the music stays
// silent; the next time the game asks, the track is fetched again).
var QV_MUSIC_CACHE = 'quorvantel-music';
Module.qvTracks = {};

Module.qvFetchTrack = function (file, path) {
  var state = Module.qvTracks[file];
  if (state === 'loading' || state === 'ready') return;
  var address = Module.qvSite && Module.qvSite.tracks && Module.qvSite.tracks[file];
  if (!address) {
    err_('No such track in this build: ' + file);
    Module.qvTracks[file] = 'failed';
    return;
  }
  Module.qvTracks[file] = 'loading';
  qvTrackBytes(new URL(address, location.href).href, navigator.onLine !== false).then(function (bytes) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(bytes));
    Module.qvTracks[file] = 'ready';
  }).catch(function (e) {
    // (offline, most likely: the music plays once the track can be had)
    console.log('The track ' + file + ' could not be fetched (' + qvText(e) + '): it stays silent for now.');
    Module.qvTracks[file] = 'failed';
  });
};

// The track from the music cache, else (when the browser is online) from
// the network into the cache.
function qvTrackBytes(address, online) {
  var opened = typeof caches === 'object' ? caches.open(QV_MUSIC_CACHE).catch(function () { return null; })
                                          : Promise.resolve(null);
  return opened.then(function (cache) {
    return (cache ? cache.match(address) : Promise.resolve(undefined)).then(function (hit) {
      if (hit) return hit.arrayBuffer();
      if (!online) throw new Error('the browser is offline');
      return fetch(address).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        if (cache) cache.put(address, response.clone()).catch(function () {});
        return response.arrayBuffer();
      });
    });
  });
}

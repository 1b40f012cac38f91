// The save folder in the browser's storage when the storage fails: a read
// that fails must never lead to a write over the stored save, a record the
// folder lost must still be read, and a write that fails must be counted and
// told to the game, which tells the player.
//
// One browser context plays visit after visit. Between them the test reads
// and writes the IndexedDB records itself, from a blank page of the same
// origin: they are what the next visit finds. Faults are put into a visit's
// page before its scripts run.
//
//   node --test tests/web/storage_test.js   (scripts/web-test.sh sets it up)
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng, sampleTo, colourAgreement } = require('./png');
const { PHONE, SAVE_FILE, VIEW, startServer, launchBrowser, tap, desktopRun } = require('./harness');

const FOLDER = '/save/quorvantel';
const DIR_MODE = 0o40777;    // as the game's folder is stored
const FILE_MODE = 0o100600;  // and its save file
// Where the menu's buttons are (Scenes/GameMenue: the column of 22 px high
// buttons from y 100, 4 px apart): with chapter 0 (a fresh game) the Language
// button is the third, from chapter 1 on the Story button comes before it.
const LANGUAGE_FRESH = { x: 72, y: 163 };
const LANGUAGE_LATER = { x: 72, y: 189 };
const SOUND = { x: 72, y: 161 };  // ButSound in the language dialog

const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-storage-'));
let server, browser, context, blank, game;
let chapter3;  // a whole save line at chapter 3, from the desktop build
const uncaught = [];  // errors no script of a page caught

before(async () => {
  const dir = path.join(temp, 'fresh');
  desktopRun(dir, { frames: 1 });
  const fresh = JSON.parse(fs.readFileSync(path.join(dir, 'quorvantel.save'), 'utf8'));
  chapter3 = JSON.stringify({ ...fresh, 1: 3 });

  server = await startServer();
  browser = await launchBrowser();
  // (no service worker: every visit loads from the server, and the blank
  // page below is answered here)
  context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  await context.route('**/blank', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>blank</title>' }));
  // Every entry the page hands the game in Module.qvStorageTroubles, kept
  // in window.qvTroublesSeen: the game empties the list each frame.
  await context.addInitScript(() => {
    window.qvTroublesSeen = [];
    const watch = (list) => {
      if (!Array.isArray(list) || list.qvWatched) return;
      Object.defineProperty(list, 'qvWatched', { value: true });
      const push = list.push;
      list.push = function (...items) {
        window.qvTroublesSeen.push(...items);
        return push.apply(this, items);
      };
    };
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (m) => {
        if (m === module) return;
        module = m;
        let troubles;
        Object.defineProperty(m, 'qvStorageTroubles', {
          configurable: true, enumerable: true,
          get: () => troubles,
          set: (list) => { watch(list); troubles = list; },
        });
      },
    });
  });
  blank = await context.newPage();
  await blank.goto(server.url + 'blank');
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  fs.rmSync(temp, { recursive: true, force: true });
});

// ---- the records, read and written from the blank page ----

// Every record: path -> { date (the time is a Date, as IDBFS keeps it), time, mode, bytes }.
function readRecords() {
  return blank.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const records = {};
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve(records); return; }
      const transaction = db.transaction(['FILE_DATA'], 'readonly');
      transaction.objectStore('FILE_DATA').openCursor().onsuccess = (e) => {
        const at = e.target.result;
        if (!at) return;
        const v = at.value;
        records[at.key] = { date: v.timestamp instanceof Date, time: +v.timestamp, mode: v.mode,
                            bytes: v.contents ? Array.from(v.contents) : null };
        at.continue();
      };
      transaction.oncomplete = () => { db.close(); resolve(records); };
      transaction.onerror = () => reject(transaction.error);
    };
  }));
}

// Replaces every record by `records` (path -> { time, mode, text }), in the
// layout earlier builds stored through emscripten's IDBFS: database "/save",
// version 21, store FILE_DATA with an index on the time; the folders' records
// have no contents.
function writeRecords(records) {
  return blank.evaluate((records) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      store.clear();
      for (const [key, r] of Object.entries(records)) {
        const record = { timestamp: new Date(r.time), mode: r.mode };
        if (r.text !== undefined) record.contents = new TextEncoder().encode(r.text);
        store.put(record, key);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), records);
}

// The records as writeRecords takes them.
async function readRecordsAsStored() {
  const records = {};
  for (const [key, r] of Object.entries(await readRecords())) {
    records[key] = { time: r.time, mode: r.mode };
    if (r.bytes) records[key].text = Buffer.from(r.bytes).toString('utf8');
  }
  return records;
}

function deleteRecord(key) {
  return blank.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').delete(key);
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), key);
}

// A save folder as a player of an earlier build left it: the folder and its save.
const SAVED_AT = Date.parse('2026-03-01T10:00:00Z');
function storeSave(line) {
  return writeRecords({
    [FOLDER]: { time: SAVED_AT, mode: DIR_MODE },
    [SAVE_FILE]: { time: SAVED_AT + 5, mode: FILE_MODE, text: line },
  });
}

const text = (record) => Buffer.from(record.bytes).toString('utf8');

// ---- visits ----

// Faults put into the page before its scripts run:
//   open: { fails: N, how }  the first N calls of indexedDB.open fail: "throws"
//                            (a SecurityError), "errors" (the request fails
//                            later, as when the browser cannot open its store)
//                            or "hangs" (the request never answers)
//   storage: "blocked"       indexedDB throws at the first touch (SecurityError)
//   storage: "absent"        there is no indexedDB
// and window.qvPutFault, which the test sets while the game runs: "throws"
// (put throws QuotaExceededError), "errors" (the put's request fails with it
// instead of writing), "aborts" (the transaction is aborted after the put).
function faults(f) {
  window.qvOpensFailed = 0;
  if (f.open) {
    const open = IDBFactory.prototype.open;
    let calls = 0;
    IDBFactory.prototype.open = function (...args) {
      if (++calls > f.open.fails) return open.apply(this, args);
      window.qvOpensFailed++;
      if (f.open.how === 'throws') throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      const request = new EventTarget();
      request.onerror = null;
      Object.defineProperty(request, 'error', {
        value: new DOMException('Internal error opening backing store for indexedDB.open.', 'UnknownError'),
      });
      request.addEventListener('error', (e) => { if (request.onerror) request.onerror(e); });
      if (f.open.how === 'errors') setTimeout(() => request.dispatchEvent(new Event('error', { cancelable: true })), 10);
      return request;
    };
  }
  if (f.storage === 'blocked') {
    Object.defineProperty(window, 'indexedDB', {
      configurable: true, get: () => { throw new DOMException('Access is denied for this document.', 'SecurityError'); },
    });
  } else if (f.storage === 'absent') {
    Object.defineProperty(window, 'indexedDB', { configurable: true, value: undefined });
  }
  window.qvPutFault = null;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const quota = () => new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    if (window.qvPutFault === 'throws') throw quota();
    if (window.qvPutFault === 'errors') {
      const request = new EventTarget();
      request.onerror = null;
      Object.defineProperty(request, 'error', { value: quota() });
      request.addEventListener('error', (e) => { if (request.onerror) request.onerror(e); });
      queueMicrotask(() => request.dispatchEvent(new Event('error', { cancelable: true })));
      return request;
    }
    const request = put.apply(this, args);
    if (window.qvPutFault === 'aborts') this.transaction.abort();
    return request;
  };
}

// Opens the game in a new page (the last one closed first: one tab at a time
// plays) and waits for its first frame.
async function visit(f = {}) {
  if (game) await game.close();
  game = await context.newPage();
  game.on('pageerror', (e) => uncaught.push(e.message));
  game.on('crash', () => uncaught.push('the page crashed'));
  await game.addInitScript(faults, f);
  await game.goto(server.url + '?trace');
  await game.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
  return game;
}

const state = () => game.evaluate(() => ({
  flushes: { ...Module.qvFlushes }, troubles: window.qvTroublesSeen, trace: window.qvTrace,
  opensFailed: window.qvOpensFailed,
}));

const savedInMemory = () => game.evaluate((file) => {
  try { return JSON.parse(FS.readFile(file, { encoding: 'utf8' })); } catch (e) { return null; }
}, SAVE_FILE);

async function openLanguageDialog(at) {
  await tap(game, at);
  await game.waitForTimeout(400);
}

// Switches the sound in the open language dialog: the game saves the choice
// at once. Waits for the save in memory and the write-out it asks for.
async function switchSound() {
  const before = (await savedInMemory())['3'];
  const asked = (await state()).flushes.asked;
  await tap(game, SOUND);
  await game.waitForFunction(([file, before, asked]) => {
    try {
      return JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['3'] !== before && Module.qvFlushes.asked > asked;
    } catch (e) { return false; }
  }, [SAVE_FILE, before, asked], { timeout: 10000 });
}

// Waits until every write-out asked for has ended, well or not.
async function settled() {
  await game.waitForFunction(() => Module.qvFlushes.done + Module.qvFlushes.failed === Module.qvFlushes.asked,
                             null, { timeout: 10000 });
  return (await state()).flushes;
}

async function waitForNotice(key) {
  await game.waitForFunction((key) => window.qvTrace.some((e) => e.type === 'notice' && e.key === key), key,
                             { timeout: 10000 });
}

// ---- the cases ----

test('a first open that fails is tried again, and the stored save is read', async () => {
  const reference = (name, line) => {
    const shot = path.join(temp, name + '.png');
    desktopRun(path.join(temp, name), { saveLine: line, shot });
    return decodePng(fs.readFileSync(shot));
  };
  const menu3 = reference('chapter3', chapter3);
  const menu0 = reference('chapter0', undefined);
  for (const how of ['throws', 'errors', 'hangs']) {
    await storeSave(chapter3);
    const stored = await readRecords();
    await visit({ open: { fails: 1, how } });
    const s = await state();
    assert.equal(s.opensFailed, 1, `${how}: the first open failed`);
    assert.deepEqual(s.troubles, [], `${how}: nothing to tell the player`);
    assert.equal((await savedInMemory())['1'], 3, `${how}: chapter 3 was read`);
    if (how === 'throws') {
      // The menu shows chapter 3 (its line and the Story button).
      await game.waitForTimeout(1000);
      const shot = sampleTo(decodePng(await game.locator('#canvas').screenshot()), VIEW.w, VIEW.h);
      const as3 = colourAgreement(shot, menu3, 24, 0, 186);
      const as0 = colourAgreement(shot, menu0, 24, 0, 186);
      assert.ok(as3 >= 0.97 && as3 > as0, `the chapter 3 menu (${as3.toFixed(3)} against ${as0.toFixed(3)})`);
    }
    await game.close();
    game = null;
    assert.deepEqual(await readRecords(), stored, `${how}: the stored records are as they were`);
  }
});

test('a visit that cannot read the storage plays in memory and leaves the stored save as it was', async () => {
  const cases = [
    { what: 'every open throws', f: { open: { fails: 1e9, how: 'throws' } } },
    { what: 'every open fails later', f: { open: { fails: 1e9, how: 'errors' } } },
    { what: 'the browser blocks the storage', f: { storage: 'blocked' } },
    { what: 'the browser has no storage', f: { storage: 'absent' } },
  ];
  for (const { what, f } of cases) {
    await storeSave(chapter3);
    const stored = await readRecords();
    await visit(f);
    // The game plays (a fresh game: what is stored could not be read) ...
    await game.waitForFunction(() => window.qvTrace.some((e) => e.type === 'scene' && e.path === 'Scenes/GameMenue'));
    assert.equal((await savedInMemory())['1'], 0, `${what}: a fresh game`);
    // ... and saves in memory, but nothing goes out.
    await openLanguageDialog(LANGUAGE_FRESH);
    await switchSound();
    const s = await state();
    assert.deepEqual(s.troubles, ['unavailable'], what);
    assert.ok(s.flushes.asked >= 1, `${what}: the game asked for write-outs`);
    assert.deepEqual([s.flushes.done, s.flushes.failed], [0, 0], `${what}: none was made`);
    await game.close();
    game = null;
    assert.deepEqual(await readRecords(), stored, `${what}: the stored records are as they were`);
  }
  // The next visit reads chapter 3 again.
  await visit();
  assert.equal((await savedInMemory())['1'], 3, 'the next visit reads chapter 3');
  assert.deepEqual((await state()).troubles, []);
});

test('a save whose folder lost its record is read, and the folder is stored again', async () => {
  await storeSave(chapter3);
  await deleteRecord(FOLDER);
  // (beside it a record of a kind the page does not make: a link)
  const link = FOLDER + '/link';
  await writeRecords({ ...await readRecordsAsStored(), [link]: { time: SAVED_AT, mode: 0o120777 } });
  assert.deepEqual(Object.keys(await readRecords()).sort(), [link, SAVE_FILE]);
  await visit();
  assert.deepEqual((await state()).troubles, []);
  assert.equal((await savedInMemory())['1'], 3, 'chapter 3 was read');
  await openLanguageDialog(LANGUAGE_LATER);
  await switchSound();
  const flushes = await settled();
  assert.ok(flushes.done >= 1 && flushes.failed === 0);
  const records = await readRecords();
  const folder = records[FOLDER];
  assert.ok(folder, 'the folder has its record again');
  assert.ok(folder.date && (folder.mode & 0o170000) === 0o40000 && folder.bytes === null,
            'a folder record as IDBFS keeps it');
  const save = records[SAVE_FILE];
  assert.ok(save.date && (save.mode & 0o170000) === 0o100000, 'a file record as IDBFS keeps it');
  const line = await game.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
  assert.equal(text(save), line, 'the new save is stored');
  assert.equal(JSON.parse(line)['1'], 3);
  assert.deepEqual(records[link], { date: true, time: SAVED_AT, mode: 0o120777, bytes: null }, 'the link is left as it was');
});

test('a write-out that fails is counted as failed and told, and the next one stores the save', async () => {
  await storeSave(chapter3);
  await visit();
  const stored = (await readRecords())[SAVE_FILE];
  await openLanguageDialog(LANGUAGE_LATER);
  const start = await settled();
  let failed = 0;
  for (const fault of ['throws', 'errors', 'aborts']) {
    await game.evaluate((fault) => { window.qvPutFault = fault; }, fault);
    await switchSound();
    const flushes = await settled();
    failed++;
    assert.deepEqual(flushes, { asked: start.asked + failed, done: start.done, failed }, fault);
    assert.deepEqual((await state()).troubles, Array(failed).fill('write-failed'), fault);
    assert.deepEqual((await readRecords())[SAVE_FILE], stored, `${fault}: the stored save is as it was`);
  }
  await game.evaluate(() => { window.qvPutFault = null; });
  await switchSound();
  const flushes = await settled();
  assert.deepEqual(flushes, { asked: start.asked + failed + 1, done: start.done + 1, failed });
  assert.equal((await state()).troubles.length, failed, 'a write-out that worked is no trouble');
  const line = await game.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
  assert.equal(text((await readRecords())[SAVE_FILE]), line, 'the save is stored');
  assert.notEqual(line, text(stored));
});

test('a stored save that is no save is kept aside in the storage, and a new game stored', async () => {
  const broken = '{"1": 3, not a save';
  await storeSave(broken);
  await visit();
  await game.waitForFunction(() => Module.qvFlushes.done > 0);
  const flushes = await settled();
  assert.equal(flushes.failed, 0);
  const records = await readRecords();
  assert.equal(text(records[SAVE_FILE + '.broken']), broken);
  assert.equal(JSON.parse(text(records[SAVE_FILE]))['1'], 0);
});

// The notice's panel on the canvas: its edge, a line of its colour across
// the view near the top (the longest run of that colour in one of the top rows).
const NOTICE_EDGE = [255, 205, 117];
function noticeEdge(img) {
  let longest = 0;
  for (let y = 0; y < 48; y++) {
    let run = 0;
    for (let x = 0; x < img.width; x++) {
      const at = (y * img.width + x) * 4;
      run = NOTICE_EDGE.every((c, i) => Math.abs(img.rgba[at + i] - c) <= 24) ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
  }
  return longest;
}

test('the player is told when progress is not kept, a save not written, or a save broken', async () => {
  const cases = [
    { what: 'the storage cannot be opened', f: { open: { fails: 1e9, how: 'errors' } }, key: 'noticeNotKept' },
    { what: 'the browser blocks the storage', f: { storage: 'blocked' }, key: 'noticeNotKept' },
    // (as the store answers a write over the quota: the put throws, or its request fails)
    { what: 'a write-out over the quota, thrown', put: 'throws', key: 'noticeNotSaved' },
    { what: 'a write-out over the quota, failed', put: 'errors', key: 'noticeNotSaved' },
    { what: 'a stored save that is no save', save: '{"1": 3, not a save', key: 'noticeBroken' },
  ];
  // Without a notice the same rows hold none of its edge.
  const shot = path.join(temp, 'no-notice.png');
  desktopRun(path.join(temp, 'no-notice'), { saveLine: chapter3, shot });
  assert.ok(noticeEdge(decodePng(fs.readFileSync(shot))) < 40, 'the menu alone has no notice edge');
  for (const c of cases) {
    await storeSave(c.save || chapter3);
    await visit(c.f);
    if (c.put) {
      await game.evaluate((fault) => { window.qvPutFault = fault; }, c.put);
      await openLanguageDialog(LANGUAGE_LATER);
      await switchSound();
    }
    await waitForNotice(c.key);
    await game.waitForTimeout(500);  // (it slides in)
    const seen = noticeEdge(sampleTo(decodePng(await game.locator('#canvas').screenshot()), VIEW.w, VIEW.h));
    assert.ok(seen >= 120, `${c.what}: the notice is on the screen (its edge ${seen} pixels long)`);
  }
});

test('no page had an error that its scripts did not catch', () => {
  assert.deepEqual(uncaught, []);
});

// The web build in a real browser: Debian's chromium, driven through
// playwright-core, in a phone-sized viewport with touch. One browser context
// runs the cases in order, as one player would: the menu, a first level, a
// saved setting across a reload, and a second visit without network.
//
//   node --test tests/web/browser_test.js   (scripts/web-test.sh sets it up)
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng, sampleTo, colourAgreement, colourOverlap } = require('./png');
const { VIEW, PHONE, SAVE_FILE, startServer, launchBrowser, desktopRun, tap: tapOn } = require('./harness');

const PLAY = { x: 72, y: 111 };       // ButPla (Scenes/GameMenue: 22 px high, from y 100, 4 apart)
const LANGUAGE = { x: 72, y: 163 };   // ButLang
const GERMAN = { x: 72, y: 129 };     // ButGer in the language dialog
// Pictures are compared in colours, not pixel for pixel: the whole picture by
// the colours it holds (the city below moves, so no two frames are alike),
// and the still part above (title and buttons) pixel by pixel within a
// tolerance, which tells one language's buttons from another's.
const TOLERANCE = 24;
const STILL_ROWS = 186;

function assertLooksLike(shot, reference, what) {
  const overlap = colourOverlap(shot, reference);
  assert.ok(overlap >= 0.9, `${what}: ${(overlap * 100).toFixed(1)}% of the colours shared`);
  const still = colourAgreement(shot, reference, TOLERANCE, 0, STILL_ROWS);
  assert.ok(still >= 0.97, `${what}: title and buttons agree in ${(still * 100).toFixed(1)}% of their pixels`);
  return still;
}

const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-web-'));
let server, url, browser, context, page;
const problems = [];

// The desktop build's picture of the menu, with the save file given (or a fresh one).
function desktopMenu(name, saveLine) {
  const shot = path.join(temp, name + '.png');
  desktopRun(path.join(temp, name), { saveLine: saveLine || undefined, shot });
  return decodePng(fs.readFileSync(shot));
}

function stopServer() {
  if (server) server.stop();
  server = null;
}

async function open() {
  await page.goto(url + '?trace');
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
}

const trace = () => page.evaluate(() => window.qvTrace);

async function waitForTrace(predicate, what, timeout = 20000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    const events = await trace();
    const hit = events.find(predicate);
    if (hit) return hit;
    await page.waitForTimeout(100);
  }
  assert.fail('no ' + what + ' within ' + timeout + ' ms');
}

const tap = (at) => tapOn(page, at);

async function canvasPicture() {
  return sampleTo(decodePng(await page.locator('#canvas').screenshot()), VIEW.w, VIEW.h);
}

// Whatever goes wrong in a page is kept for the last case.
function watch(p) {
  p.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  p.on('pageerror', (e) => problems.push('page: ' + e.message));
  p.on('crash', () => { problems.push('the page crashed'); console.error('# the page crashed'); });
  return p;
}

// For looking at a failure: both pictures as PPM files.
function dump(a, b) {
  for (const [name, img] of [['browser', a], ['desktop', b]]) {
    const body = Buffer.alloc(img.width * img.height * 3);
    for (let i = 0; i < img.width * img.height; i++) for (let c = 0; c < 3; c++) body[i * 3 + c] = img.rgba[i * 4 + c];
    fs.writeFileSync(path.join(process.env.QV_WEB_SHOTS, name + '.ppm'),
                     Buffer.concat([Buffer.from(`P6 ${img.width} ${img.height} 255\n`), body]));
  }
}

before(async () => {
  server = await startServer();
  url = server.url;
  browser = await launchBrowser();
  browser.on('disconnected', () => console.error('# the browser went away'));
  context = await browser.newContext(PHONE);
  // Vibrations, and the loudness of what the game sends to the speakers, are
  // kept where the test can read them.
  await context.addInitScript(() => {
    window.qvVibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true, value: (ms) => { window.qvVibrations.push(ms); return true; },
    });
    window.qvSound = { squares: 0, samples: 0 };
    const create = AudioContext.prototype.createScriptProcessor;
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      let fill = null;
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => fill,
        set: (f) => {
          fill = f;
          node.addEventListener('audioprocess', (e) => {
            fill(e);
            const out = e.outputBuffer.getChannelData(0);
            for (let i = 0; i < out.length; i++) window.qvSound.squares += out[i] * out[i];
            window.qvSound.samples += out.length;
          });
        },
      });
      return node;
    };
  });
  page = watch(await context.newPage());
});

after(async () => {
  if (browser) await browser.close();
  stopServer();
  fs.rmSync(temp, { recursive: true, force: true });
});

test('the menu fills the phone at a whole scale and looks as on the desktop', async () => {
  await open();
  await waitForTrace((e) => e.type === 'scene' && e.path === 'Scenes/GameMenue', 'menu');
  await page.waitForTimeout(1000);
  const layout = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height, left: r.left, top: r.top, dpr: devicePixelRatio,
             vw: innerWidth, vh: innerHeight, scrollH: document.scrollingElement.scrollHeight };
  });
  // (layout rounds CSS pixels to 1/64)
  const scale = Math.round(layout.w * layout.dpr) / VIEW.w;
  assert.equal(scale, Math.round(scale), 'whole device pixels per view pixel');
  assert.equal(Math.round(layout.h * layout.dpr) / VIEW.h, scale);
  assert.ok(layout.w <= layout.vw && layout.h <= layout.vh, 'fits the screen');
  assert.ok(Math.floor(layout.vh * layout.dpr / VIEW.h) === scale || Math.floor(layout.vw * layout.dpr / VIEW.w) === scale,
            'the largest whole scale');
  assert.ok(Math.abs(layout.left * 2 + layout.w - layout.vw) <= 1, 'centred');
  assert.ok(layout.scrollH <= layout.vh, 'nothing to scroll');

  assertLooksLike(await canvasPicture(), desktopMenu('english'), 'the menu');
});

test('touch taps play level 0 to its first drop, with its music', async () => {
  await tap(PLAY);
  const level = await waitForTrace((e) => e.type === 'scene' && e.path === 'Scenes/MiniGames/Level0', 'level 0');
  assert.ok((await page.evaluate(() => window.qvVibrations)).includes(20), 'the button vibrated');
  // Tap through the opening line until the first obstacle falls.
  const until = Date.now() + 40000;
  let drop;
  while (!drop && Date.now() < until) {
    await tap({ x: 72, y: 250 });
    await page.waitForTimeout(250);
    drop = (await trace()).find((e) => e.type === 'spawn' && e.scene === 'Scenes/MiniGames/MazeObstacle1');
  }
  assert.ok(drop, 'an obstacle was dropped');
  assert.ok(drop.frame > level.frame);
  // The level's music came out of the speakers.
  const sound = await page.evaluate(() => window.qvSound);
  const loudness = 10 * Math.log10(sound.squares / Math.max(1, sound.samples));
  assert.ok(sound.samples > 0 && loudness > -40, `the music is audible (${loudness.toFixed(1)} dBFS)`);
});

test('a setting chosen in the game is still there after a reload', async () => {
  await open();
  await page.waitForTimeout(300);
  await tap(LANGUAGE);
  await page.waitForTimeout(400);
  await tap(GERMAN);
  // Written, and out in the browser's storage.
  await page.waitForFunction((file) => {
    const f = Module.qvFlushes;
    if (f.asked === 0 || f.done < f.asked) return false;
    try { return JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['0'] === 'german'; } catch (e) { return false; }
  }, SAVE_FILE, { timeout: 10000 });
  await open();
  const line = await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
  const saved = JSON.parse(line);
  assert.equal(saved['0'], 'german');
  for (let key = 0; key < 156; key++) assert.ok(String(key) in saved, `member ${key} is saved`);
  await page.waitForTimeout(1000);
  // The desktop build shows the same German menu from the browser's save file.
  const german = desktopMenu('german', line);
  const shot = await canvasPicture();
  if (process.env.QV_WEB_SHOTS) dump(shot, german);
  const agreement = assertLooksLike(shot, german, 'the German menu');
  const english = colourAgreement(shot, desktopMenu('english-again'), TOLERANCE, 0, STILL_ROWS);
  assert.ok(agreement > english, 'closer to the German menu than to the English one');
});

test('the second visit works with the network cut off', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  stopServer();
  await context.setOffline(true);
  try {
    await open();
    const line = await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
    assert.equal(JSON.parse(line)['0'], 'german');
    await waitForTrace((e) => e.type === 'scene' && e.path === 'Scenes/GameMenue', 'menu');
  } finally {
    await context.setOffline(false);
  }
});

test('a second tab waits until the first is closed', async () => {
  const second = watch(await context.newPage());
  await second.goto(url);
  await second.waitForFunction(() => /already open/.test(document.getElementById('status').textContent));
  await second.waitForTimeout(1000);
  assert.equal(await second.evaluate(() => typeof window.FS), 'undefined', 'the game did not start');
  await page.close();
  await second.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
  const line = await second.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
  assert.equal(JSON.parse(line)['0'], 'german');
  page = second;
});

test('nothing went wrong on the console', () => {
  assert.deepEqual(problems, []);
});

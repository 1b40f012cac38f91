// The web build as a phone on a real link meets it: a first visit that
// moves each file once and the music only as it plays, a loading bar that
// follows every byte, tracks kept for offline play (and silence, not an
// error, for one never fetched), a level that comes back paused in its
// overlay, and a picture of clean blocks of device pixels at the ratios
// phones have.
//
//   node --test tests/web/phone_test.js   (scripts/web-test.sh sets it up)
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng, sampleTo } = require('./png');
const { VIEW, PHONE, startServer, launchBrowser, tap } = require('./harness');

const MUSIC = 'Assets/Sound/Music/';
const MENU_TRACK = MUSIC + 'ram1.ogg';
const ROAD_TRACK = MUSIC + 'outerRoad.ogg';  // Scenes/Chapter1Act1
const GPU_TRACK = MUSIC + 'gpu.ogg';         // Scenes/Chapter1Act3
// A level's pause overlay (Scenes/UI/PauseMenue): its panel from (14, 92),
// gold edged, and the Resume button in it at (28, 120), 88 x 22.
const OVERLAY_EDGE = { x: 14, y: 150 };
const OVERLAY_PANEL = { x: 20, y: 160 };
const RESUME = { x: 72, y: 131 };
const LANGUAGE = { x: 72, y: 163 };  // ButLang of a fresh game's menu

const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-phone-'));
const log = path.join(temp, 'served.jsonl');
let server, browser;
const problems = [];

// What the server sent: one { path, status, bytes, ... } a response.
function served() {
  if (!fs.existsSync(log)) return [];
  return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
}

async function quiet(page) {
  let count = -1;
  while (served().length !== count) {
    count = served().length;
    await page.waitForTimeout(700);
  }
}

function watch(page) {
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text() + ' at ' + m.location().url); });
  page.on('pageerror', (e) => problems.push('page: ' + e.message));
  return page;
}

async function firstFrame(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
}

const trackState = (page, file) => page.evaluate((f) => window.Module.qvTracks[f], file);
async function waitForTrack(page, file, state) {
  await page.waitForFunction(([f, s]) => window.Module && window.Module.qvTracks && window.Module.qvTracks[f] === s,
                             [file, state], { timeout: 20000 });
}

before(async () => {
  // (a link of 8 Mbit/s: the first visit takes about a second, long enough
  // to watch the bar)
  server = await startServer(['--log', log, '--rate', '8']);
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  fs.rmSync(temp, { recursive: true, force: true });
});

test('a first visit moves each file once, the music only as it plays, and the bar follows every byte', async () => {
  const context = await browser.newContext(PHONE);
  try {
    // The bar as the player sees it: [time, percent] at each change.
    await context.addInitScript(() => {
      window.qvBar = [];
      new MutationObserver((changes) => {
        for (const c of changes) {
          if (c.target.id === 'fill') window.qvBar.push([performance.now(), parseFloat(c.target.style.width) || 0]);
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
    });
    const page = watch(await context.newPage());
    await firstFrame(page, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitForTrack(page, MENU_TRACK, 'ready');
    await quiet(page);

    const sent = served().filter((r) => r.status === 200);
    const paths = sent.map((r) => r.path.split('?')[0]);
    const twice = paths.filter((p, i) => paths.indexOf(p) !== i);
    assert.deepEqual(twice, [], 'no file crossed the wire twice');
    for (const name of ['/', '/quorvantel.js', '/quorvantel.wasm', '/quorvantel.data', '/sw.js']) {
      assert.ok(paths.includes(name), name + ' was fetched');
    }
    assert.deepEqual(paths.filter((p) => p.startsWith('/music/')), ['/music/ram1.ogg'], 'only the menu\'s track');
    assert.ok(sent.find((r) => r.path === '/quorvantel.wasm').encoding === 'gzip', 'the wasm came gzipped');
    // No track was packed with the data: the music folder holds the one fetched.
    assert.deepEqual(await page.evaluate(() => FS.readdir('/data/Assets/Sound/Music').filter((n) => n.endsWith('.ogg'))),
                     ['ram1.ogg']);

    // The bar moves while any of the three files comes, and is full only
    // when the last is in: the data file (the smallest) ends early.
    const { bar, ends, first } = await page.evaluate(() => {
      const ends = {};
      for (const e of performance.getEntriesByType('resource')) {
        const name = new URL(e.name).pathname.slice(1);
        if (/^quorvantel\./.test(name)) ends[name] = e.responseEnd;
      }
      return { bar: window.qvBar, ends, first: window.qvFirstFrameMs };
    });
    const at = (time) => bar.filter(([t]) => t <= time).reduce((v, [, p]) => p, 0);
    for (let i = 1; i < bar.length; i++) assert.ok(bar[i][1] >= bar[i - 1][1], 'the bar never goes back');
    const last = Math.max(...Object.values(ends));
    assert.ok(at(ends['quorvantel.data']) < 80, `the data file alone does not fill the bar (${at(ends['quorvantel.data'])}%)`);
    assert.ok(at(ends['quorvantel.js']) > 0, 'the bar moves while the script comes');
    assert.ok(at(last) >= 90, `all three files in: the bar is full (${at(last)}%)`);
    assert.ok(at(first) === 100);
  } finally {
    await context.close();
  }
});

test('a track is fetched when it first plays and kept; offline, one never fetched is silent', async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = watch(await context.newPage());
    await firstFrame(page, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const road = () => served().filter((r) => r.path.startsWith('/music/outerRoad.ogg'));
    assert.equal(road().length, 0, 'not before its scene');
    await firstFrame(page, server.url + '?scene=Scenes/Chapter1Act1');
    await waitForTrack(page, ROAD_TRACK, 'ready');
    assert.equal(road().length, 1);
    await firstFrame(page, server.url + '?scene=Scenes/Chapter1Act1');
    await waitForTrack(page, ROAD_TRACK, 'ready');
    assert.equal(road().length, 1, 'the second time it comes from the music cache');

    await context.setOffline(true);
    try {
      await firstFrame(page, server.url + '?scene=Scenes/Chapter1Act1&trace');
      await waitForTrack(page, ROAD_TRACK, 'ready');
      await firstFrame(page, server.url + '?scene=Scenes/Chapter1Act3&trace');
      await waitForTrack(page, GPU_TRACK, 'failed');
      // The scene plays without its music.
      assert.ok(await page.evaluate(() => window.qvTrace.some((e) => e.type === 'scene' && e.path === 'Scenes/Chapter1Act3')));
      assert.equal(await page.evaluate(() => document.getElementById('loading').classList.contains('gone')), true,
                   'no failure shown');
    } finally {
      await context.setOffline(false);
    }
    // Online again, the track comes the next time it plays.
    await firstFrame(page, server.url + '?scene=Scenes/Chapter1Act3');
    await waitForTrack(page, GPU_TRACK, 'ready');
    assert.equal(await trackState(page, GPU_TRACK), 'ready');
  } finally {
    await context.close();
  }
});

// Ways to leave the game and come back: the tab hidden and shown (as a
// phone's app switch does), a page that got no frames for a while, and a
// window that lost the focus and got it back.
const LEAVES = [
  {
    name: 'a hidden tab',
    async away(page) {
      const set = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      await page.evaluate(set, true);
      await page.waitForTimeout(400);
      await page.evaluate(set, false);
    },
  },
  {
    // (a page the browser froze gets no animation frames until it thaws; the
    // same gap, made here by holding the page's thread)
    name: 'a page that stood still',
    async away(page) {
      await page.evaluate(() => {
        const until = performance.now() + 1500;
        while (performance.now() < until) { /* the page stands still */ }
      });
    },
  },
  {
    name: 'a window that lost the focus',
    async away(page) {
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await page.waitForTimeout(400);
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    },
  },
];

// Ways to go on from the overlay: a finger on Resume, or the keys (an arrow
// shows the focus, which starts on Resume, and Enter taps it).
const GO_ON = [
  { name: 'a tap on Resume', go: (page) => tap(page, RESUME) },
  {
    name: 'Enter on Resume',
    async go(page) {
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
    },
  },
];

test('coming back to a level in play opens its pause overlay until Resume; the menu goes on as it was', async () => {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  try {
    const page = watch(await context.newPage());
    const events = (type) => page.evaluate((t) => window.qvTrace.filter((e) => e.type === t).length, type);
    const overlay = (open) => page.evaluate((o) => window.qvTrace.filter((e) => e.type === 'pauseMenu' && e.open === o).length, open);
    const picture = async () => sampleTo(decodePng(await page.locator('#canvas').screenshot()), VIEW.w, VIEW.h);
    const pixel = (img, at) => Array.from(img.rgba.slice((at.y * img.width + at.x) * 4, (at.y * img.width + at.x) * 4 + 3));
    const near = (got, want) => got.every((c, i) => Math.abs(c - want[i]) <= 24);

    await firstFrame(page, server.url + '?scene=Scenes/MiniGames/Level0&trace');
    for (let i = 0; i < 60 && (await events('spawn')) === 0; i++) {
      await tap(page, { x: 72, y: 250 });
      await page.waitForTimeout(200);
    }
    assert.ok((await events('spawn')) > 0, 'level 0 is in play');
    const before = await picture();
    assert.ok(!near(pixel(before, OVERLAY_EDGE), [255, 205, 117]), 'no overlay while it plays');

    for (const [i, leave] of LEAVES.entries()) {
      const way = GO_ON[i % GO_ON.length];
      const what = `${leave.name}, ${way.name}`;
      const opens = await overlay(true);
      await leave.away(page);
      await page.waitForFunction((n) => window.qvTrace.filter((e) => e.type === 'pauseMenu' && e.open).length > n, opens,
                                 { timeout: 5000 });
      await page.waitForTimeout(300);
      const shown = await picture();
      assert.ok(near(pixel(shown, OVERLAY_EDGE), [255, 205, 117]), `${what}: the overlay shows (${pixel(shown, OVERLAY_EDGE)})`);
      assert.ok(near(pixel(shown, OVERLAY_PANEL), [26, 28, 44]), `${what}: its panel (${pixel(shown, OVERLAY_PANEL)})`);
      const drops = await events('spawn');
      await page.waitForTimeout(2500);  // (level 0 drops every 100 frames or so)
      assert.equal(await events('spawn'), drops, `${what}: nothing is dropped while it is open`);
      assert.equal(await overlay(true), opens + 1, `${what}: it opened once`);
      assert.equal(await overlay(false), opens, `${what}: and stayed open`);
      await way.go(page);
      await page.waitForFunction((n) => window.qvTrace.filter((e) => e.type === 'spawn').length > n, drops,
                                 { timeout: 10000 });
      assert.equal(await overlay(false), opens + 1, `${what}: Resume closed it`);
    }
    assert.equal(await events('hold'), 0, 'a level with its overlay never shows the pause sign');

    await firstFrame(page, server.url + '?trace');
    await page.waitForTimeout(500);
    for (const leave of LEAVES) await leave.away(page);
    await page.waitForTimeout(800);
    assert.equal(await events('hold'), 0, 'the menu is not held');
    assert.equal(await events('pauseMenu'), 0, 'nor paused');
    // The first tap after coming back is the menu's, as before.
    await tap(page, LANGUAGE);
    await page.waitForFunction(() => window.qvTrace.some((e) => e.type === 'signal' && e.node === 'ButLang' && e.name === 'pressed'),
                               null, { timeout: 5000 });
  } finally {
    await context.close();
  }
});

// Phones as they come: ratio and CSS size, portrait and one landscape.
const SCREENS = [
  { dpr: 2, width: 412, height: 915 },
  { dpr: 2.625, width: 412, height: 915 },
  { dpr: 2.75, width: 393, height: 851 },
  { dpr: 3, width: 390, height: 844 },
  { dpr: 3.5, width: 412, height: 892 },
  { dpr: 2.625, width: 915, height: 412 },
];

test('every view pixel is a clean block of whole device pixels at each ratio', async () => {
  for (const screen of SCREENS) {
    const what = `${screen.width}x${screen.height} at ${screen.dpr}`;
    const context = await browser.newContext({ viewport: { width: screen.width, height: screen.height },
                                               deviceScaleFactor: screen.dpr, isMobile: true, hasTouch: true,
                                               serviceWorkers: 'block' });
    try {
      const page = watch(await context.newPage());
      await firstFrame(page, server.url);
      await page.waitForTimeout(500);
      const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      });
      const shot = decodePng(await page.screenshot());
      const dpr = screen.dpr;
      const x0 = Math.round(box.x * dpr), y0 = Math.round(box.y * dpr);
      const scale = Math.round(box.w * dpr) / VIEW.w;
      assert.ok(Number.isInteger(scale) && Math.round(box.h * dpr) === VIEW.h * scale, `${what}: a whole scale`);
      assert.equal(scale, Math.floor(Math.min(shot.width / VIEW.w, shot.height / VIEW.h)), `${what}: the largest that fits`);
      let unclean = 0;
      const colours = new Set();
      const at = (x, y) => (y * shot.width + x) * 4;
      for (let vy = 0; vy < VIEW.h; vy++) {
        for (let vx = 0; vx < VIEW.w; vx++) {
          const first = at(x0 + vx * scale, y0 + vy * scale);
          colours.add(`${shot.rgba[first]},${shot.rgba[first + 1]},${shot.rgba[first + 2]}`);
          let clean = true;
          for (let dy = 0; dy < scale && clean; dy++) {
            for (let dx = 0; dx < scale; dx++) {
              const i = at(x0 + vx * scale + dx, y0 + vy * scale + dy);
              if (shot.rgba[i] !== shot.rgba[first] || shot.rgba[i + 1] !== shot.rgba[first + 1] ||
                  shot.rgba[i + 2] !== shot.rgba[first + 2]) {
                clean = false;
                break;
              }
            }
          }
          if (!clean) unclean++;
        }
      }
      assert.ok(colours.size > 20, `${what}: the menu is drawn (${colours.size} colours)`);
      assert.equal(unclean, 0, `${what}: view pixels that are no clean block of ${scale} x ${scale}`);
    } finally {
      await context.close();
    }
  }
});

test('nothing went wrong on the console', () => {
  assert.deepEqual(problems, []);
});

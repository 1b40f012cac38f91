// The page around the game as a phone player meets it: the sound waits for
// the first touch and starts with it, a phone held sideways says to turn it
// (in the game's language) and plays on, and a second tab can take the game
// over from the first, which saves and stops.
//
//   node --test tests/web/page_test.js   (scripts/web-test.sh sets it up)
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { PHONE, SAVE_FILE, startServer, launchBrowser, tap } = require('./harness');

const PLAY = { x: 72, y: 111 };       // ButPla (Scenes/GameMenue: 22 px high, from y 100, 4 apart)
const LANGUAGE = { x: 72, y: 163 };   // ButLang (a fresh game)
const GERMAN = { x: 72, y: 129 };     // ButGer in the language dialog
const SIDEWAYS = { width: 844, height: 390 };

let server, browser;
const problems = [];

before(async () => {
  server = await startServer();
  // (as a phone's browser: sound only after the player touched the page)
  browser = await launchBrowser(['--autoplay-policy=document-user-activation-required']);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

function watch(page) {
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page: ' + e.message));
  return page;
}

async function firstFrame(page, address = server.url + '?trace') {
  await page.goto(address);
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
}

async function waitForScene(page, scene) {
  await page.waitForFunction((s) => window.qvTrace.some((e) => e.type === 'scene' && e.path === s), scene,
                             { timeout: 15000 });
}

test('the sound is held back until the first touch, and runs from it', async () => {
  // Playwright's evaluate counts as a user gesture: nothing is evaluated in
  // the page before the touch. A script of the page's own tells the test
  // (by a console line) when the first frame is there and when the sound
  // has been unlocked; what the sound was is read afterwards from the
  // page's own record.
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  try {
    await context.addInitScript(() => {
      let told = 0;
      const timer = setInterval(() => {
        const states = window.qvAudioStates || [];
        if (told === 0 && window.qvFirstFrameMs !== undefined) { told = 1; console.log('qv: first frame'); }
        if (told === 1 && states.some((s) => s.when === 'unlocked')) {
          console.log('qv: unlocked');
          clearInterval(timer);
        }
      }, 50);
    });
    const page = watch(await context.newPage());
    const said = (text) => page.waitForEvent('console', { predicate: (m) => m.text() === text, timeout: 30000 });
    const shown = said('qv: first frame');
    await page.goto(server.url);
    await shown;
    await page.waitForTimeout(500);
    const unlocked = said('qv: unlocked');
    await tap(page, { x: 4, y: 300 });  // (on no button)
    await unlocked;
    const states = await page.evaluate(() => window.qvAudioStates);
    const at = (when) => states.find((s) => when.test(s.when));
    assert.ok(at(/^first-frame$/), `recorded at the first frame: ${JSON.stringify(states)}`);
    assert.notEqual(at(/^first-frame$/).state, 'running', 'no sound before any touch');
    assert.ok(at(/^touch:/), 'recorded at the touch');
    assert.notEqual(at(/^touch:/).state, 'running', 'still held back when the finger came down');
    assert.equal(at(/^unlocked$/).state, 'running');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
  } finally {
    await context.close();
  }
});

test('held sideways on a touch screen, the page says to turn the phone, and the game plays on', async () => {
  const PORTRAIT = PHONE.viewport;
  // While the game loads there is no save yet: the browser's language; then
  // the game's, which a first start takes from the browser (German for a
  // German one, else English).
  const ENGLISH = /^Turn your phone upright/, GERMAN_HINT = /^Dreh dein Handy/;
  const cases = [
    { what: 'a phone sideways', viewport: SIDEWAYS, touch: true, locale: 'en-US', loading: ENGLISH, hint: ENGLISH, saved: 'english' },
    { what: 'a German phone sideways', viewport: SIDEWAYS, touch: true, locale: 'de-DE', loading: GERMAN_HINT, hint: GERMAN_HINT, saved: 'german' },
    { what: 'a phone upright', viewport: PORTRAIT, touch: true, locale: 'en-US', hint: null, saved: 'english' },
    { what: 'an Austrian desktop window', viewport: { width: 1280, height: 720 }, touch: false, locale: 'de-AT', hint: null, saved: 'german' },
    { what: 'a French desktop window', viewport: { width: 1280, height: 720 }, touch: false, locale: 'fr-FR', hint: null, saved: 'english' },
  ];
  const look = (page) => page.evaluate(() => {
    const turn = document.getElementById('turn');
    const box = turn.getBoundingClientRect();
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return { shown: getComputedStyle(turn).display !== 'none' && box.width > 0, text: turn.textContent,
             right: box.right, top: box.top, bottom: box.bottom, canvasLeft: canvas.left, height: innerHeight };
  });
  for (const c of cases) {
    const context = await browser.newContext({
      viewport: c.viewport, deviceScaleFactor: 3, isMobile: c.touch, hasTouch: c.touch, locale: c.locale,
      serviceWorkers: 'block',
    });
    try {
      // (the data file comes late, to look at the page while it loads)
      let arrived;
      const late = new Promise((resolve) => { arrived = resolve; });
      await context.route('**/quorvantel.data', async (route) => { await late; await route.continue(); });
      const page = watch(await context.newPage());
      await page.goto(server.url + '?trace');
      await page.waitForTimeout(300);
      const loading = await look(page);
      arrived();
      await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
      if (c.loading) assert.match(loading.text, c.loading, `${c.what}: while loading`);
      assert.equal(loading.shown, !!c.hint, `${c.what}: while loading`);
      // The first start's save speaks the browser's language.
      await page.waitForFunction((file) => {
        try { return JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['0'] !== undefined; } catch (e) { return false; }
      }, SAVE_FILE, { timeout: 10000 });
      const saved = await page.evaluate((file) => JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['0'], SAVE_FILE);
      assert.equal(saved, c.saved, `${c.what}: the first start's language`);
      const hint = await look(page);
      if (!c.hint) {
        assert.equal(hint.shown, false, `${c.what}: no hint`);
        continue;
      }
      assert.ok(hint.shown, `${c.what}: the hint shows`);
      assert.match(hint.text, c.hint, c.what);
      assert.ok(hint.right <= hint.canvasLeft && hint.top >= 0 && hint.bottom <= hint.height,
                `${c.what}: in the bar beside the game (${JSON.stringify(hint)})`);
      // The game goes on under it: a tap on Play starts level 0.
      await page.waitForTimeout(300);
      await tap(page, PLAY);
      await waitForScene(page, 'Scenes/MiniGames/Level0');
    } finally {
      await context.close();
    }
  }

  // The game's language, once chosen, is the hint's: German in an English browser.
  const context = await browser.newContext({ ...PHONE, locale: 'en-US', serviceWorkers: 'block' });
  try {
    const page = watch(await context.newPage());
    await firstFrame(page);
    await page.waitForTimeout(300);
    await tap(page, LANGUAGE);
    await page.waitForTimeout(400);
    await tap(page, GERMAN);
    await page.waitForFunction((file) => {
      try { return JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['0'] === 'german'; } catch (e) { return false; }
    }, SAVE_FILE, { timeout: 10000 });
    await page.setViewportSize(SIDEWAYS);
    await page.waitForFunction(() => /^Dreh dein Handy/.test(document.getElementById('turn').textContent)
                                     && !document.getElementById('turn').classList.contains('gone'), null, { timeout: 5000 });
    await page.setViewportSize(PORTRAIT);
    await page.waitForFunction(() => document.getElementById('turn').classList.contains('gone'), null, { timeout: 5000 });
  } finally {
    await context.close();
  }
});

test('a second tab plays here on asking: the first saves, stops and can take it back', async () => {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  try {
    // Every page counts the animation frames it asks for: a stopped game asks for none.
    await context.addInitScript(() => {
      window.qvFramesAsked = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => { window.qvFramesAsked++; return ask(f); };
    });
    const first = watch(await context.newPage());
    await firstFrame(first);
    await first.waitForTimeout(300);
    const second = watch(await context.newPage());
    await second.goto(server.url + '?trace');
    await second.waitForFunction(() => /already open/.test(document.getElementById('status').textContent));
    const button = second.locator('#playHere');
    assert.equal(await button.textContent(), 'Play here');
    await second.waitForTimeout(500);
    assert.equal(await second.evaluate(() => typeof window.FS), 'undefined', 'the second waits');

    // The first chooses German; before its save can have been written out,
    // the second asks to play.
    await tap(first, LANGUAGE);
    await first.waitForTimeout(400);
    await tap(first, GERMAN);
    await first.waitForFunction((file) => {
      try { return JSON.parse(FS.readFile(file, { encoding: 'utf8' }))['0'] === 'german'; } catch (e) { return false; }
    }, SAVE_FILE, { timeout: 10000 });
    await button.tap();
    await second.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
    const line = await second.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
    assert.equal(JSON.parse(line)['0'], 'german', 'the second plays on the first one\'s save');

    // The first has stopped: it says so, offers to play there again, and asks for no frames.
    await first.waitForFunction(() => /now played in another/.test(document.getElementById('status').textContent));
    assert.ok(await first.locator('#playHere').isVisible());
    assert.equal(await first.locator('#canvas').isVisible(), false);
    const asked = await first.evaluate(() => window.qvFramesAsked);
    await first.waitForTimeout(500);
    assert.equal(await first.evaluate(() => window.qvFramesAsked), asked, 'the first game stopped');
    const flushes = await first.evaluate(() => ({ ...Module.qvFlushes }));
    assert.equal(flushes.done + flushes.failed, flushes.asked, 'every write-out of the first had ended');

    // Back to the first: it loads again and asks, and the second stops.
    await first.locator('#playHere').tap();
    await first.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
    await second.waitForFunction(() => /now played in another/.test(document.getElementById('status').textContent));
    const back = await first.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), SAVE_FILE);
    assert.equal(JSON.parse(back)['0'], 'german');
  } finally {
    await context.close();
  }
});

test('nothing went wrong on the console', () => {
  assert.deepEqual(problems, []);
});

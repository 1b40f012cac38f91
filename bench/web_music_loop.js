// The menu music across its first loop as chromium plays it: the sound the
// page sends to the speakers, captured for the track's length and 6 s more
// (about a minute), as a level every 5 ms. Reports the loop as heard (the
// shift at which the second pass's start lines up with the first's, against
// the track's length in the file), how far the level drops at the seam
// against the drops at the track's bar lines, and the longest silence there.
//   NODE_PATH=build-web/npm/node_modules node bench/web_music_loop.js build-web/site
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..');
const site = process.argv[2] || path.join(ROOT, 'build-web', 'site');
const TRACK = 'ram1';
const RATE = 22050;

// A track's length in samples: the granule position of the last Ogg page.
function oggSamples(file) {
  const data = fs.readFileSync(file);
  const last = data.lastIndexOf(Buffer.from('OggS'));
  return Number(data.readBigInt64LE(last + 6));
}

function bpmOf(track) {
  const m = /^bpm\s+(\d+(\.\d+)?)/m.exec(fs.readFileSync(path.join(ROOT, 'audio', 'music', track + '.txt'), 'utf8'));
  return Number(m[1]);
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(ROOT, 'tools', 'web', 'serve.py'), site, '--port', '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (c) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(c.toString());
      if (m) resolve({ server, url: m[0] });
    });
  });
}

(async () => {
  const samples = oggSamples(path.join(ROOT, 'build-web', 'data-build', 'data', 'Assets', 'Sound', 'Music', TRACK + '.ogg'));
  const trackMs = samples / RATE * 1000;
  const { server, url } = await serve();
  const executable = process.env.QV_CHROMIUM ||
    spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim() || '/usr/bin/chromium';
  const args = ['--disable-dev-shm-usage'].concat(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []);
  const browser = await chromium.launch({ executablePath: executable, args });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  await context.addInitScript(() => {
    window.qvLevels = { windowSamples: 0, rate: 0, squares: [] };
    const create = AudioContext.prototype.createScriptProcessor;
    AudioContext.prototype.createScriptProcessor = function (...a) {
      const node = create.apply(this, a);
      const levels = window.qvLevels;
      levels.rate = this.sampleRate;
      levels.windowSamples = Math.round(this.sampleRate / 200);
      let sum = 0, n = 0, fill = null;
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => fill,
        set: (f) => {
          fill = f;
          node.addEventListener('audioprocess', (e) => {
            fill(e);
            const out = e.outputBuffer.getChannelData(0);
            for (let i = 0; i < out.length; i++) {
              sum += out[i] * out[i];
              if (++n === levels.windowSamples) { levels.squares.push(sum / n); sum = 0; n = 0; }
            }
          });
        },
      });
      return node;
    };
  });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 30000 });
  // The first tap, on the title (no button), lets the sound out; the menu music starts from its beginning.
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + 20 * box.height / 320);
  await page.waitForTimeout(trackMs + 6000);
  const levels = await page.evaluate(() => window.qvLevels);
  await browser.close();
  server.kill();

  const windowMs = levels.windowSamples / levels.rate * 1000;
  const db = levels.squares.map((x) => 10 * Math.log10(Math.max(x, 1e-20)));
  const level = (from, count) => {
    let s = 0;
    for (let i = 0; i < count; i++) s += levels.squares[from + i];
    return 10 * Math.log10(Math.max(s / count, 1e-20));
  };
  const start = db.findIndex((d) => d > -50);
  // The loop as heard: the shift that lines the first 3 s up again.
  const expected = Math.round(trackMs / windowMs);
  let best = { shift: 0, error: Infinity };
  for (let shift = expected - 100; shift <= expected + 100; shift++) {
    let e = 0;
    for (let k = start; k < start + 600; k++) e += (db[k] - db[k + shift]) ** 2;
    if (e < best.error) best = { shift, error: e };
  }
  // The quietest 10 ms within 150 ms of a point, against the 400 ms around it.
  const span = Math.round(150 / windowMs);
  const dip = (p) => {
    let quietest = Infinity;
    for (let f = p - span; f <= p + span; f++) quietest = Math.min(quietest, level(f, 2));
    return level(p - 40, 80) - quietest;
  };
  const barWindows = 4 * 60 / bpmOf(TRACK) * 1000 / windowMs;
  const bars = Math.round(trackMs / (barWindows * windowMs));
  let worstBar = 0;
  for (let k = 1; k < bars; k++) worstBar = Math.max(worstBar, dip(Math.round(start + k * barWindows)));
  const seam = start + expected;
  let run = 0, silence = 0;
  for (let i = seam - 2 * span; i < seam + 2 * span; i++) {
    run = db[i] < -60 ? run + 1 : 0;
    silence = Math.max(silence, run);
  }
  console.log(`${TRACK}: ${samples} samples in the file (${trackMs.toFixed(1)} ms), output at ${levels.rate} Hz`);
  console.log(`loop as heard: ${(best.shift * windowMs).toFixed(1)} ms (to within ${windowMs.toFixed(1)} ms), ` +
              `${((best.shift * windowMs) - trackMs).toFixed(1)} ms from the file's length`);
  console.log(`drop at the seam: ${dip(seam).toFixed(1)} dB (at the bar lines up to ${worstBar.toFixed(1)} dB); ` +
              `longest silence (below -60 dB) near it: ${(silence * windowMs).toFixed(0)} ms`);
})();

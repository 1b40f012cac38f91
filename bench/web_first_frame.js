// A first visit and a later one, as tools/web/serve.py serves the build over
// a shaped link on loopback: the time from navigation to the first game
// frame (the page's own performance.now() at the first presented frame) and
// the bytes on the wire, counted by the server as it writes them (headers
// included), before the first frame and for the whole visit. Then, in the
// same run, the frame time while level 0 is played (the bot of the page
// taps on; the craft is steered by a held finger), at the machine's speed and
// with the CPU slowed four times (DevTools' CPU throttling): how long each
// animation frame's work takes (the game's frames and the draw), and the
// time between animation frames.
//   node bench/web_first_frame.js SITE_DIR [RUNS] [--no-compress]
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const plain = args.includes('--no-compress');
const [site, runsText] = args.filter((a) => !a.startsWith('--'));
const runs = Number(runsText || 3);
// (a link's rate and the round trip the server waits before each answer)
const LINKS = [{ name: '10 Mbit/s', rate: 10, delay: 20 }, { name: '1.6 Mbit/s', rate: 1.6, delay: 100 }];

function serve(link, log) {
  const extra = ['--rate', String(link.rate), '--delay', String(link.delay), '--log', log];
  if (plain) extra.push('--no-compress');
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '..', 'tools', 'web', 'serve.py'), site, '--port', '0', '--quiet',
                                     ...extra], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (c) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(c.toString());
      if (m) resolve({ server, url: m[0] });
    });
  });
}

function readLog(log) {
  if (!fs.existsSync(log)) return [];
  return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
}

// Navigation to the first frame; the wall clock of the first frame too.
async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.qvFirstFrameMs !== undefined, null, { timeout: 120000, polling: 20 });
  return page.evaluate(() => ({ ms: window.qvFirstFrameMs, at: performance.timeOrigin + window.qvFirstFrameMs }));
}

// Until the offline copy is in place, no track is on its way, and nothing
// has crossed the link for a second.
async function settle(page, log) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !window.Module || !window.Module.qvTracks ||
                                   !Object.values(window.Module.qvTracks).includes('loading'),
                             null, { timeout: 120000, polling: 100 });
  let count = -1;
  for (;;) {
    const now = readLog(log).length;
    if (now === count) return;
    count = now;
    await page.waitForTimeout(1000);
  }
}

const sum = (lines) => lines.reduce((n, l) => n + l.bytes, 0);
const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];

// Every animation frame's callback timed in the page: its work, and the
// time since the one before.
function timeFrames() {
  window.qvFrameWork = [];
  window.qvFrameGaps = [];
  const ask = window.requestAnimationFrame.bind(window);
  let last = 0;
  window.requestAnimationFrame = (f) => ask((t) => {
    const start = performance.now();
    if (last) window.qvFrameGaps.push(t - last);
    last = t;
    f(t);
    window.qvFrameWork.push(performance.now() - start);
  });
}

// Level 0 in play for 8 s at each CPU rate: median and 95th percentile of
// each frame's work and of the gaps between frames, and the share of gaps
// longer than a 60 Hz frame and a half (a frame missed).
async function levelFrames(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                              isMobile: true, hasTouch: true, serviceWorkers: 'block' });
  const out = [];
  try {
    await context.addInitScript(timeFrames);
    const page = await context.newPage();
    await firstFrame(page, url + '?scene=Scenes/MiniGames/Level0&trace');
    const box = await page.locator('#canvas').boundingBox();
    const at = (x, y) => [box.x + x * box.width / 144, box.y + y * box.height / 320];
    // Through the opening line until the first drop.
    for (let i = 0; i < 80; i++) {
      if (await page.evaluate(() => window.qvTrace.some((e) => e.type === 'spawn'))) break;
      await page.touchscreen.tap(...at(72, 250));
      await page.waitForTimeout(200);
    }
    const cdp = await context.newCDPSession(page);
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await page.waitForTimeout(500);
      await page.evaluate(() => { window.qvFrameWork = []; window.qvFrameGaps = []; });
      // (a finger held and moved left and right steers the craft)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at(72, 280)[0], y: at(72, 280)[1] }] });
      const until = Date.now() + 8000;
      for (let step = 0; Date.now() < until; step++) {
        const [x, y] = at(72 + 50 * Math.sin(step / 6), 280);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
        await page.waitForTimeout(100);
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      const { work, gaps } = await page.evaluate(() => ({ work: window.qvFrameWork, gaps: window.qvFrameGaps }));
      out.push({ rate, frames: work.length, work50: median(work), work95: quantile(work, 0.95),
                 gap50: median(gaps), gap95: quantile(gaps, 0.95),
                 missed: gaps.filter((g) => g > 1.5 * 1000 / 60).length / Math.max(1, gaps.length) });
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  } finally {
    await context.close();
  }
  return out;
}

(async () => {
  const executable = process.env.QV_CHROMIUM ||
    spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim() || '/usr/bin/chromium';
  const launchArgs = ['--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) launchArgs.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: executable, args: launchArgs });
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-bench-'));
  const rows = [];
  let files = null;
  let level = null;
  try {
    for (const link of LINKS) {
      const cold = [], coldBytes = [], visitBytes = [], warm = [], warmBytes = [];
      for (let i = 0; i < runs; i++) {
        const log = path.join(temp, `${link.rate}-${i}.jsonl`);
        const { server, url } = await serve(link, log);
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                    isMobile: true, hasTouch: true });
        try {
          const page = await context.newPage();
          const first = await firstFrame(page, url);
          cold.push(first.ms);
          coldBytes.push(sum(readLog(log).filter((l) => l.time * 1000 <= first.at)));
          await settle(page, log);
          const visit = readLog(log);
          visitBytes.push(sum(visit));
          if (!files) files = visit;
          const again = await firstFrame(page, url);
          warm.push(again.ms);
          await page.waitForTimeout(1000);
          warmBytes.push(sum(readLog(log).slice(visit.length)));
        } finally {
          await context.close();
          server.kill();
        }
      }
      rows.push([`first visit, ${link.name}`, median(cold), median(coldBytes), median(visitBytes)]);
      rows.push([`later visit (offline copy), ${link.name}`, median(warm), median(warmBytes), median(warmBytes)]);
    }
    const { server, url } = await serve({ rate: 1000, delay: 0 }, path.join(temp, 'level.jsonl'));
    try {
      level = await levelFrames(browser, url);
    } finally {
      server.kill();
    }
  } finally {
    await browser.close();
    fs.rmSync(temp, { recursive: true, force: true });
  }
  console.log(`What crossed the wire on the first visit (${plain ? 'uncompressed' : 'as served'}):`);
  for (const l of files) console.log(`  ${String(l.status).padEnd(4)} ${l.path.padEnd(44)} ${String(l.bytes).padStart(9)} ${l.encoding || ''}`);
  console.log(`Median of ${runs} runs: first frame; bytes on the wire before it; bytes of the whole visit`);
  for (const [name, ms, before, whole] of rows) {
    console.log(`  ${name.padEnd(40)} ${ms.toFixed(0).padStart(6)} ms  ${mb(before).padStart(9)}  ${mb(whole).padStart(9)}`);
  }
  console.log('Level 0 in play, 8 s: each animation frame\'s work (median, 95th percentile), the time between frames, frames missed');
  for (const l of level) {
    console.log(`  CPU ${l.rate === 1 ? 'as it is  ' : 'slowed ' + l.rate + 'x'} ${l.frames} frames  work ${l.work50.toFixed(2)} / ` +
                `${l.work95.toFixed(2)} ms  between ${l.gap50.toFixed(1)} / ${l.gap95.toFixed(1)} ms  ` +
                `missed ${(100 * l.missed).toFixed(1)} %`);
  }
  const cold = rows.filter(([name]) => name.startsWith('first visit'));
  const worst = (i) => Math.max(...cold.map((r) => r[i]));
  console.log(`Goals: before the first frame ${mb(worst(2))} of at most 1.20 MB (${worst(2) <= 1.2 * 1048576 ? 'met' : 'NOT met'}); ` +
              `the whole first visit ${mb(worst(3))} of at most 3.00 MB (${worst(3) <= 3 * 1048576 ? 'met' : 'NOT met'})`);
})().catch((e) => { console.error(e); process.exit(1); });

// A first visit and a later one, as tools/web/serve.py serves the build over
// a shaped link on loopback: the time from navigation to the first game
// frame (the page's own performance.now() at the first presented frame) and
// the bytes on the wire, counted by the server as it writes them (headers
// included), before the first frame and for the whole visit.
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

(async () => {
  const executable = process.env.QV_CHROMIUM ||
    spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim() || '/usr/bin/chromium';
  const launchArgs = ['--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) launchArgs.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: executable, args: launchArgs });
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-bench-'));
  const rows = [];
  let files = null;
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
  const cold = rows.filter(([name]) => name.startsWith('first visit'));
  const worst = (i) => Math.max(...cold.map((r) => r[i]));
  console.log(`Goals: before the first frame ${mb(worst(2))} of at most 1.20 MB (${worst(2) <= 1.2 * 1048576 ? 'met' : 'NOT met'}); ` +
              `the whole first visit ${mb(worst(3))} of at most 3.00 MB (${worst(3) <= 3 * 1048576 ? 'met' : 'NOT met'})`);
})().catch((e) => { console.error(e); process.exit(1); });

#!/usr/bin/env node
// Benchmark of the calendar player: a calendar file with 10,000 events (one-day events,
// ranges and repeats of every kind), drawn in headless Chromium; prints the time of a month
// switch (the click on the next-month button up to a laid-out grid), also under CPU throttling
// of 4x and 6x, both as a visitor clicks (the browser idle between clicks, so the month ahead is
// laid out) and back to back; the same with titles in the days and the month's list (daytitles=t,
// eventlist=month), their main thread time from a trace, and the history entry a switch makes after its
// frame; a batch of the upcoming agenda (eventlist=upcoming); and the player's size.
//   node tests/bench/player_bench.js [--app-dir build/bin]
// Needs datelark-cli in the application folder and "npm ci" in tests/player.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const http = require('http');
const { execFileSync } = require('child_process');

const repo = path.resolve(__dirname, '..', '..');
const argAt = process.argv.indexOf('--app-dir');
const appDir = path.resolve(argAt > 0 ? process.argv[argAt + 1] : path.join(repo, 'build', 'bin'));
const { chromium } = require(path.join(repo, 'tests', 'player', 'node_modules', 'playwright-core'));

const EVENTS = 10000;
const SWITCHES = 120;

// A small deterministic generator, so every run draws the same calendar.
let seed = 20270510;
const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
const date = (dn) => { const d = new Date(dn * 864e5); return (d.getUTCMonth() + 1) + '/' + d.getUTCDate() + '/' + d.getUTCFullYear(); };
const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function eventLines() {
  const first = Date.UTC(2025, 0, 1) / 864e5, days = 6 * 366;
  const lines = [], counts = { day: 0, range: 0, day_repeat: 0, week: 0, month: 0, year: 0 };
  for (let i = 0; i < 600; i++, counts.range++) {
    const s = first + random(days);
    lines.push('  <range from="' + date(s) + '" to="' + date(s + 1 + random(7)) + '" state="event" catagory="">' +
      esc('<b>Festival ' + i + '</b> on several days') + '</range>');
  }
  const types = ['day', 'week', 'month', 'year'];
  for (let i = 0; i < 400; i++) {
    const type = types[i % 4];
    counts[type === 'day' ? 'day_repeat' : type]++;
    lines.push('  <recurrent date="' + date(first + random(days)) + '" type="' + type + '" pattern="1" state="event" catagory="">' +
      esc('Club <i>meeting ' + i + '</i>') + '</recurrent>');
  }
  for (let i = 0; lines.length < EVENTS; i++, counts.day++) {
    lines.push('  <day date="' + date(first + random(days)) + '" state="' + (i % 20 ? 'event' : 'holiday') + '" catagory="">' +
      esc('<a href="https://example.org/' + i + '">Event ' + i + '</a> at <u>the hall</u>') + '</day>');
  }
  return { lines, counts };
}

// Script (the click), style and layout thread time of 40 switches, and the layout objects a
// switch lays out again.
async function threadTimes(cdp, page) {
  const events = [], collect = (d) => events.push(...d.value);
  cdp.on('Tracing.dataCollected', collect);
  await cdp.send('Tracing.start', { categories: 'devtools.timeline', transferMode: 'ReportEvents' });
  await page.evaluate((n) => {
    const root = document.querySelector('.dlk');
    for (let i = 0; i < n; i++) {
      document.querySelector(i < n / 2 ? '.dlk-next' : '.dlk-prev').click();
      void root.querySelector('.dlk-d').getBoundingClientRect().width;
    }
  }, 40);
  const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.end');
  await done;
  cdp.off('Tracing.dataCollected', collect);
  const sum = { EventDispatch: 0, UpdateLayoutTree: 0, Layout: 0 }, dirty = [];
  for (const e of events) {
    if (e.ph !== 'X' || !(e.name in sum) || e.tdur === undefined) continue;
    sum[e.name] += e.tdur / 1000 / 40;
    if (e.name === 'Layout' && e.args && e.args.beginData) dirty.push(e.args.beginData.dirtyObjects);
  }
  dirty.sort((a, b) => a - b);
  return 'script ' + sum.EventDispatch.toFixed(2) + ' ms, style ' + sum.UpdateLayoutTree.toFixed(2) + ' ms, layout ' + sum.Layout.toFixed(2) +
    ' ms, total ' + (sum.EventDispatch + sum.UpdateLayoutTree + sum.Layout).toFixed(2) + ' ms; median ' + dirty[dirty.length >> 1] + ' layout objects laid out';
}

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'dlk-bench-'));
  const xml = path.join(site, 'bench.xml');
  execFileSync(path.join(appDir, 'datelark-cli'), ['new', xml]);
  execFileSync(path.join(appDir, 'datelark-cli'), ['set', xml, 'size=medium']);
  execFileSync(path.join(appDir, 'datelark-cli'), ['export', xml, site]);
  const { lines, counts } = eventLines();
  const text = fs.readFileSync(xml, 'utf8');
  const placeholder = '<day date="0" state="special" catagory=""></day>\r\n';
  fs.writeFileSync(xml, text.replace(placeholder, placeholder + lines.join('\r\n') + '\r\n'));
  fs.copyFileSync(path.join(repo, 'data', 'swfobject.js'), path.join(site, 'swfobject.js'));
  // The same calendar with titles and the month's list, and as the agenda.
  const page = fs.readFileSync(path.join(site, 'bench.html'), 'utf8');
  for (const [name, attributes] of [['views', 'daytitles="t" eventlist="month"'], ['agenda', 'eventlist="upcoming"']]) {
    fs.writeFileSync(path.join(site, name + '.xml'), fs.readFileSync(xml, 'utf8').replace(/<calendar\b/, '<calendar ' + attributes));
    fs.writeFileSync(path.join(site, name + '.html'), page.split('bench.xml').join(name + '.xml'));
  }

  const server = http.createServer((req, res) => {
    const file = path.join(site, path.basename(new URL(req.url, 'http://x').pathname));
    if (!fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'content-type': file.endsWith('.js') ? 'text/javascript' : file.endsWith('.xml') ? 'text/xml' : 'text/html' });
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dlk-bench-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, reducedMotion: 'reduce',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run']
  });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.DATELARK_TODAY = '2025-01-15';
      window.loadStart = performance.now();
    });
    await page.goto('http://127.0.0.1:' + server.address().port + '/bench.html');
    await page.waitForSelector('.dlk[data-state=ready]');
    const load = await page.evaluate(() => performance.now() - window.loadStart);
    // idle: a visitor's clicks, each after the browser has drawn the month before and had
    // time to spare (a visitor does not click twice within a frame); else back to back.
    const measure = (animate, on = page, idle = false) => on.evaluate(async ({ n, animate, idle }) => {
      window.DATELARK_ANIMATE = animate ? undefined : false;
      const next = document.querySelector('.dlk-next'), prev = document.querySelector('.dlk-prev');
      const root = document.querySelector('.dlk');
      const times = [];
      for (let i = 0; i < n; i++) {
        if (idle) await new Promise((r) => requestAnimationFrame(() => setTimeout(() => requestIdleCallback(r, { timeout: 3000 }))));
        const t0 = performance.now();
        (i < n / 2 ? next : prev).click();
        void root.querySelector('.dlk-d').getBoundingClientRect().width; // style and layout
        times.push(performance.now() - t0);
      }
      return times;
    }, { n: SWITCHES, animate, idle });
    const stats = (t) => {
      const s = [...t].sort((a, b) => a - b);
      const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
      return 'median ' + at(0.5).toFixed(2) + ' ms, mean ' + (t.reduce((a, b) => a + b, 0) / t.length).toFixed(2) +
        ' ms, p95 ' + at(0.95).toFixed(2) + ' ms, max ' + s[s.length - 1].toFixed(2) + ' ms';
    };
    const cold = await measure(false);
    const warm = await measure(false);
    // A slow phone: Chromium's CPU throttling, 6x being the usual stand-in for a low-end one.
    const throttled = [];
    const open = async (file, rate) => {
      const tpage = await context.newPage();
      await tpage.addInitScript(() => { window.DATELARK_TODAY = '2025-01-15'; });
      await tpage.goto('http://127.0.0.1:' + server.address().port + '/' + file + '.html');
      await tpage.waitForSelector('.dlk[data-state=ready]');
      const cdp = await context.newCDPSession(tpage);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      return { tpage, cdp };
    };
    for (const [rate, file] of [[4, 'bench'], [6, 'bench'], [1, 'views'], [6, 'views']]) {
      // A visitor's clicks on a page of its own, so that each month is a first visit.
      const visit = await open(file, rate);
      const visitor = await measure(false, visit.tpage, true);
      await visit.tpage.close();
      const { tpage, cdp } = await open(file, rate);
      throttled.push({ rate, file, visitor, cold: await measure(false, tpage), warm: await measure(false, tpage) });
      // The main thread's own time per switch, from a trace: wall times above grow with the
      // machine's load, thread times far less. Throttling stretches it by its rate.
      if (file === 'views' && rate === 1) throttled[throttled.length - 1].cpu = await threadTimes(cdp, tpage);
      // The history entry of a switch is made after the frame that draws the month.
      if (file === 'views') {
        throttled[throttled.length - 1].history = await tpage.evaluate((n) => {
          const times = [];
          for (let i = 0; i < n; i++) {
            const t0 = performance.now();
            history.pushState({ datelark: { bench: String(i) } }, '', '#2026-' + String(i % 12 + 1).padStart(2, '0'));
            times.push(performance.now() - t0);
          }
          return times;
        }, 20);
      }
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      await tpage.close();
    }
    // The agenda: each "More events" draws the next ten events, as the first batch is drawn.
    const apage = await context.newPage();
    await apage.addInitScript(() => { window.DATELARK_TODAY = '2025-01-15'; });
    await apage.goto('http://127.0.0.1:' + server.address().port + '/agenda.html');
    await apage.waitForSelector('.dlk[data-state=ready]');
    const batches = await apage.evaluate((n) => {
      const more = document.querySelector('.dlk-batch'), root = document.querySelector('.dlk');
      const times = [];
      for (let i = 0; i < n; i++) {
        const t0 = performance.now();
        more.click();
        void root.querySelector('.dlk-lday:last-child').getBoundingClientRect().width;
        times.push(performance.now() - t0);
      }
      return { times, events: root.querySelectorAll('.dlk-le').length };
    }, 60);
    await context.close();
    const motion = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium', headless: true, reducedMotion: 'no-preference',
      args: ['--no-sandbox', '--disable-gpu', '--no-first-run']
    });
    const mpage = await motion.newPage();
    await mpage.addInitScript(() => { window.DATELARK_TODAY = '2025-01-15'; });
    await mpage.goto('http://127.0.0.1:' + server.address().port + '/bench.html');
    await mpage.waitForSelector('.dlk[data-state=ready]');
    const slide = await measure(true, mpage);
    await motion.close();

    const player = fs.readFileSync(path.join(repo, 'data', 'swfobject.js'));
    console.log('calendar file: ' + EVENTS + ' events (' + Object.entries(counts).map(([k, v]) => v + ' ' + k).join(', ') +
      '), ' + fs.statSync(xml).size + ' bytes');
    console.log('load, read and first draw: ' + load.toFixed(1) + ' ms');
    console.log('month switch, first visit of each month (' + SWITCHES + ' switches): ' + stats(cold));
    console.log('month switch, months seen before: ' + stats(warm));
    console.log('month switch with the slide transition started: ' + stats(slide));
    for (const t of throttled) {
      const what = 'month switch' + (t.file === 'views' ? ' with titles and the month\'s list' : '') +
        (t.rate > 1 ? ', CPU throttled ' + t.rate + 'x' : '');
      console.log(what + ', a visitor\'s clicks (idle time between), first visit: ' + stats(t.visitor));
      console.log(what + ', back to back, first visit: ' + stats(t.cold));
      console.log(what + ', back to back, months seen before: ' + stats(t.warm));
      if (t.cpu) console.log('  main thread time per switch (trace of 40 switches, months seen before): ' + t.cpu);
      if (t.history) console.log('  its history entry, made after the frame' + (t.rate > 1 ? ' (' + t.rate + 'x)' : '') + ': ' + stats(t.history));
    }
    console.log('agenda, a batch of ten events (' + batches.events + ' drawn): ' + stats(batches.times));
    console.log('swfobject.js: ' + player.length + ' bytes, ' + zlib.gzipSync(player, { level: 9 }).length + ' bytes gzipped');
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(site, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });

// iCalendar against ical.js, the parser of a widely used mail and calendar client: the feed
// datelark-cli writes expands to exactly the days "events --date" lists, and the player's
// "Add to my calendar" file and "Subscribe" link.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { execFile } = require('child_process');
const ICAL = require('ical.js');
const h = require('./harness');

const FEEDS = path.resolve(__dirname, '..', 'data', 'ical');

// Every kind of event: one-day (two on a day), several days across a month and a year end,
// each repeat (a 31st, 29 February), holidays, texts with markup, commas and long lines.
const EVENTS = [
  { date: '1/10/2027', text: '<b>Annual meeting</b>\nAgenda: budget; elections, <a href="https://example.org/agm">details</a>' },
  { date: '1/10/2027', text: 'Second event, same day' },
  { date: '3/30/2027', text: 'Easter camp', days: 4 },
  { date: '12/30/2027', text: 'Year-end trip', days: 5 },
  { date: '1/12/2027', text: 'Trip overlapping a day event', days: 3 },
  { date: '1/13/2027', text: 'Day inside the trip' },
  { date: '2/1/2027', text: 'Stand-up', repeat: 'day' },
  { date: '1/6/2027', text: 'Choir', repeat: 'week' },
  { date: '1/31/2027', text: 'Month end report', repeat: 'month' },
  { date: '1/15/2027', text: 'Payday', repeat: 'month' },
  { date: '2/29/2028', text: 'Leap day party', repeat: 'year' },
  { date: '6/21/2027', text: 'Midsummer', repeat: 'year', holiday: true },
  { date: '5/25/2027', text: 'Bank holiday', holiday: true },
  { date: '8/8/2027', text: 'Ünïcödé – ' + 'long text with many words to fold '.repeat(6) + '&amp; an entity' }
];

const FROM = Date.UTC(2027, 0, 1);
const DAYS = 731; // 1/1/2027 to 12/31/2028

function dayText(i) {
  const d = new Date(FROM + i * 864e5);
  return (d.getUTCMonth() + 1) + '/' + d.getUTCDate() + '/' + d.getUTCFullYear();
}

function dayIndex(time) {
  return Math.round((Date.UTC(time.year, time.month - 1, time.day) - FROM) / 864e5);
}

function run(...args) {
  return new Promise((resolve, reject) => {
    execFile(h.cliPath, args, { encoding: 'utf8', env: { ...process.env, TZ: 'UTC' } }, (e, out) => (e ? reject(e) : resolve(out)));
  });
}

// Per day of the window, the states of the events ical.js expands onto it, sorted.
function expand(text) {
  const days = Array.from({ length: DAYS }, () => []);
  const vcal = new ICAL.Component(ICAL.parse(text));
  for (const comp of vcal.getAllSubcomponents('vevent')) {
    const event = new ICAL.Event(comp);
    const state = /(^|,)holiday(,|$)/i.test(comp.getFirstPropertyValue('categories') || '') ? 'holiday' : 'event';
    const mark = (start, end) => {
      // DTEND is exclusive.
      for (let i = dayIndex(start), last = dayIndex(end) - 1; i <= Math.max(last, dayIndex(start)); i++) {
        if (i >= 0 && i < DAYS) days[i].push(state);
      }
    };
    if (event.isRecurring()) {
      const it = event.iterator();
      for (let next = it.next(); next && dayIndex(next) < DAYS; next = it.next()) {
        const o = event.getOccurrenceDetails(next);
        mark(o.startDate, o.endDate);
      }
    } else {
      mark(event.startDate, event.endDate);
    }
  }
  return days.map((l) => l.sort());
}

describe('iCalendar export read by ical.js', () => {
  let work, xml, ics;
  before(async () => {
    work = h.tempDir('dlk-ical-');
    xml = path.join(work, 'club.xml');
    h.cli('new', xml);
    for (const e of EVENTS) {
      const args = ['add', xml, '--date', e.date, '--text', e.text];
      if (e.repeat) args.push('--repeat', e.repeat);
      if (e.days) args.push('--days', String(e.days));
      if (e.holiday) args.push('--holiday');
      h.cli(...args);
    }
    // Imported events too: timed, expanded, moved and several-day ones from real-world feeds.
    for (const f of ['public-holidays.ics', 'school-terms.ics', 'club-mixed.ics']) {
      await run('import', xml, path.join(FEEDS, f), '--from', '1/1/2026', '--to', '12/31/2028');
    }
    ics = path.join(work, 'club.ics');
    await run('ics', xml, ics);
  });
  after(() => fs.rmSync(work, { recursive: true, force: true }));

  it('is valid: CR LF lines of at most 75 octets, PRODID, VERSION, a unique UID and a DTSTAMP per event', () => {
    const bytes = fs.readFileSync(ics);
    const text = bytes.toString('utf8');
    assert.ok(text.endsWith('\r\n'));
    assert.doesNotMatch(text, /[^\r]\n/);
    const lines = text.split('\r\n').slice(0, -1);
    for (const line of lines) assert.ok(Buffer.byteLength(line) <= 75, line);
    assert.ok(lines.some((l) => l.startsWith(' ')), 'long texts are folded');
    const vcal = new ICAL.Component(ICAL.parse(text));
    assert.match(vcal.getFirstPropertyValue('prodid'), /Quillmoor Datelark/);
    assert.equal(vcal.getFirstPropertyValue('version'), '2.0');
    const events = vcal.getAllSubcomponents('vevent');
    const uids = events.map((e) => e.getFirstPropertyValue('uid'));
    assert.equal(new Set(uids).size, events.length);
    for (const e of events) assert.ok(e.getFirstPropertyValue('dtstamp'));
    const meeting = events.find((e) => e.getFirstPropertyValue('summary') === 'Annual meeting');
    assert.equal(meeting.getFirstPropertyValue('description'), 'Agenda: budget; elections, details');
    const unicode = events.find((e) => /^Ünïcödé/.test(e.getFirstPropertyValue('summary')));
    assert.match(unicode.getFirstPropertyValue('summary'), /fold & an entity$/);
    const hostile = events.find((e) => /Open day/.test(e.getFirstPropertyValue('summary')));
    assert.equal(hostile.getFirstPropertyValue('summary'),
      '<script>alert(\'x\')</script><b onmouseover="x()">Open day</b> & BBQ');
  });

  it('keeps the UIDs when the feed is written again', async () => {
    const again = path.join(work, 'again.ics');
    await run('ics', xml, again);
    const uids = (file) => fs.readFileSync(file, 'utf8').match(/^UID:.*$/gm);
    assert.deepEqual(uids(again), uids(ics));
  });

  it('expands over two years to exactly the days "events --date" lists', async () => {
    const expanded = expand(fs.readFileSync(ics, 'utf8'));
    const listed = new Array(DAYS);
    let next = 0;
    const worker = async () => {
      while (next < DAYS) {
        const i = next++;
        const out = await run('events', xml, '--date', dayText(i));
        listed[i] = out.split('\n').filter(Boolean).map((l) => l.split('\t')[2]).sort();
      }
    };
    await Promise.all([worker(), worker(), worker()]);
    let busy = 0;
    for (let i = 0; i < DAYS; i++) {
      assert.deepEqual(expanded[i], listed[i], dayText(i));
      if (listed[i].length) busy++;
    }
    assert.ok(busy > 600, 'the calendar fills most days: ' + busy);
  });

  it('reads the sample feeds as ical.js does', () => {
    for (const f of fs.readdirSync(FEEDS)) {
      const text = fs.readFileSync(path.join(FEEDS, f), 'utf8');
      const vcal = new ICAL.Component(ICAL.parse(text));
      const written = text.split(/\r?\n/).filter((l) => l === 'BEGIN:VEVENT').length;
      assert.ok(written > 0, f);
      assert.equal(vcal.getAllSubcomponents('vevent').length, written, f);
    }
  });
});

const SETTINGS = '[Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain]\nPublishICalendarFeed=1\n';

const env = h.useSite('dlk-ical-site-', (site) => {
  const events = [
    { date: '5/3/2027', text: '<b>Rehearsal</b>, hall; <i>bring music</i>\\n' },
    { date: '5/3/2027', text: 'Concert at <a href="https://example.org/">the park</a>' },
    { date: '5/1/2027', text: 'Market', repeat: 'week' },
    { date: '5/12/2027', text: 'Festival', days: 3, holiday: true }
  ];
  h.makeCalendar(site, 'plain', { events });
  const saved = process.env.XDG_CONFIG_HOME;
  const config = h.tempDir('dlk-config-');
  fs.mkdirSync(path.join(config, 'Quillmoor Software'));
  fs.writeFileSync(path.join(config, 'Quillmoor Software', 'Datelark.ini'), SETTINGS);
  process.env.XDG_CONFIG_HOME = config;
  try {
    h.makeCalendar(path.join(site, 'feed'), 'club', { events });
  } finally {
    if (saved === undefined) delete process.env.XDG_CONFIG_HOME;
    else process.env.XDG_CONFIG_HOME = saved;
    fs.rmSync(config, { recursive: true, force: true });
  }
});

const cell = (date) => '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';

// The files behind the viewer's "Add to my calendar" links, read in the page.
async function addLinks(page) {
  return page.$$eval('.dlk-vl a.dlk-add', (links) => Promise.all(links.map(async (a) => ({
    href: a.href,
    download: a.download,
    name: a.textContent,
    text: await (await fetch(a.href)).text()
  }))));
}

describe('"Add to my calendar" and "Subscribe" in the player', () => {
  it('offers each event of the day as a file ical.js reads, made in the page', async () => {
    const page = await h.open(env.browser, env.server.url + 'plain.html');
    await page.click(cell('2027-05-03'));
    const links = await addLinks(page);
    assert.equal(links.length, 2);
    for (const l of links) {
      assert.match(l.href, /^blob:http:\/\/127\.0\.0\.1:/);
      assert.match(l.download, /\.ics$/);
      assert.ok(l.text.endsWith('\r\n'));
      assert.doesNotMatch(l.text, /[^\r]\n/);
      for (const line of l.text.split('\r\n')) assert.ok(Buffer.byteLength(line) <= 75, line);
    }
    const first = new ICAL.Event(new ICAL.Component(ICAL.parse(links[0].text)).getFirstSubcomponent('vevent'));
    assert.equal(first.summary, 'Rehearsal, hall; bring music\\n');
    assert.equal(first.startDate.toString(), '2027-05-03');
    assert.equal(first.endDate.toString(), '2027-05-04');
    assert.ok(first.uid);
    const vevent = new ICAL.Component(ICAL.parse(links[1].text)).getFirstSubcomponent('vevent');
    assert.equal(vevent.getFirstPropertyValue('summary'), 'Concert at the park');
    assert.ok(vevent.getFirstPropertyValue('dtstamp'));
    assert.equal(links[1].name, 'Add to my calendar: Concert at the park');
    assert.equal(await page.$$eval('.dlk-vl a.dlk-sub', (l) => l.length), 0, 'no feed, no Subscribe');
    assert.deepEqual(page.errors, []);
  });

  it('gives a repeat its rule and a several-day holiday its days', async () => {
    const page = await h.open(env.browser, env.server.url + 'plain.html');
    await page.click(cell('2027-05-15'));
    const [market] = await addLinks(page);
    const event = new ICAL.Event(new ICAL.Component(ICAL.parse(market.text)).getFirstSubcomponent('vevent'));
    assert.equal(event.startDate.toString(), '2027-05-01');
    assert.equal(event.component.getFirstPropertyValue('rrule').toString(), 'FREQ=WEEKLY');
    await page.keyboard.press('Escape');
    await page.click(cell('2027-05-13'));
    const [festival] = await addLinks(page);
    const vevent = new ICAL.Component(ICAL.parse(festival.text)).getFirstSubcomponent('vevent');
    assert.equal(vevent.getFirstPropertyValue('dtstart').toString(), '2027-05-12');
    assert.equal(vevent.getFirstPropertyValue('dtend').toString(), '2027-05-15');
    assert.equal(vevent.getFirstPropertyValue('categories'), 'Holiday');
  });

  it('writes NAME.ics beside the page and offers Subscribe only with the feed option', async () => {
    assert.ok(fs.existsSync(path.join(env.site, 'feed', 'club.ics')));
    assert.ok(!fs.existsSync(path.join(env.site, 'plain.ics')));
    assert.doesNotMatch(fs.readFileSync(path.join(env.site, 'plain.html'), 'utf8'), /ics/);
    const page = await h.open(env.browser, env.server.url + 'feed/club.html');
    await page.click(cell('2027-05-03'));
    const sub = await page.$eval('.dlk-vl a.dlk-sub', (a) => a.getAttribute('href'));
    assert.equal(sub, env.server.url.replace(/^http:/, 'webcal:') + 'feed/club.ics');
    const feed = await (await fetch(env.server.url + 'feed/club.ics')).text();
    const events = new ICAL.Component(ICAL.parse(feed)).getAllSubcomponents('vevent');
    assert.equal(events.length, 4);
    assert.deepEqual(page.errors, []);
  });
});

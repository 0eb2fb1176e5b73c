// What the player draws from calendars written by datelark-cli: the page forms, the events
// on their days and the colours of the day-cell families.
'use strict';
const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');


const EVENTS = [
  { date: '5/3/2027', text: 'Alpha' },
  { date: '5/3/2027', text: 'Beta' },
  { date: '5/12/2027', text: 'Trip', days: 3 },
  { date: '5/13/2027', text: 'Dinner' },
  { date: '5/19/2027', text: 'Choir', repeat: 'week' },
  { date: '1/31/2027', text: 'Payday', repeat: 'month' },
  { date: '3/1/2027', text: 'Spring', repeat: 'year' },
  { date: '5/20/2027', text: 'Standup', repeat: 'day' },
  { date: '5/25/2027', text: 'Memorial', holiday: true }
];

// Each row: the family, the cells to look at, the settings that paint it.
const COLOURS = [
  'dayupbkfillclr=0x112233', 'dayupbkdogradient=f', 'dayupbkbdrcolor=0x445566', 'defaulttextcolor=0x010203',
  'weekendupbkfillclr=0x778899', 'weekendupbkdogradient=f',
  'specialupbkfillclr=0xAA0000', 'specialupbkdogradient=f',
  'hdayupbkfillclr=0x00AA00', 'hdayupbkdogradient=f', 'hdayupbkbdrcolor=0x00FF00',
  'eventupbkfillclr=0x0000AA', 'eventupbkdogradient=t', 'eventupbkgradclr=0xFFFFFF', 'eventupbkfillalpha=50',
  'eventupbkgradangle=0',
  'daydisbkfillclr=0x333333', 'daydisbkdogradient=f', 'disabledtextcolor=0xEEEEEE',
  'dayselbkfillclr=0xCC00CC', 'dayselbkdogradient=f', 'selectedtextcolor=0x00FFFF',
  'dayoverbkfillclr=0x123456', 'dayoverbkdogradient=f', 'dayoverbkbdrcolor=0xFEDCBA',
  'eventoverbkfillclr=0x654321', 'eventoverbkdogradient=f'
];

const env = h.useSite('dlk-render-', (site) => {
  h.makeCalendar(site, 'events', { events: EVENTS });
  h.makeCalendar(site, 'colours', {
    events: [{ date: '5/4/2027', text: 'Meeting' }, { date: '5/25/2027', text: 'Memorial', holiday: true }],
    settings: ['size=medium', 'calendarlabel=Club <Events>', ...COLOURS]
  });
  h.makeCalendar(path.join(site, 'object'), 'cal', {
    events: [{ date: '5/4/2027', text: 'Meeting' }],
    settings: ['useclickactivatescript=f', 'size=large', 'transparent=t']
  });
  h.makeCalendar(path.join(site, 'preview'), 'cal', { events: [{ date: '5/4/2027', text: 'Meeting' }], preview: true });
  h.makeCalendar(path.join(site, 'media'), 'cal', {
    // A real picture: the command line takes nothing else as a background.
    files: { 'bg.jpg': fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'backgrounds', 'sky.jpg')) },
    settings: ['bkimage=bg.jpg', 'bordersolid=t', 'borderdashed=f', 'bordercolor=0xFF0000', 'bkfillclr=0x00FF00']
  });
});

function labelOf(page, date) {
  return page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]', (c) => c.getAttribute('aria-label'));
}

async function showMonth(page, heading) {
  for (let i = 0; i < 24 && (await page.textContent('.dlk-my')) !== heading; i++) {
    const [name, year] = (await page.textContent('.dlk-my')).split(' ');
    const [wantName, wantYear] = heading.split(' ');
    const months = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
      'October', 'November', 'December'];
    const forward = +wantYear * 12 + months.indexOf(wantName) > +year * 12 + months.indexOf(name);
    await page.click(forward ? '.dlk-next' : '.dlk-prev');
  }
  assert.equal(await page.textContent('.dlk-my'), heading);
}

describe('script form', () => {
  it('draws the month of today into the division at the size of the FlashVars', async () => {
    const page = await h.open(env.browser, env.server.url + 'colours.html');
    const box = await page.$eval('.dlk', (e) => {
      const r = e.getBoundingClientRect();
      return { w: r.width, h: r.height, host: e.parentElement.id, hostText: e.parentElement.firstChild === e };
    });
    assert.deepEqual(box, { w: 400, h: 440, host: box.host, hostText: true });
    assert.match(box.host, /^QM\d{1,7}$/);
    assert.equal(await page.textContent('.dlk-title'), 'Club <Events>');
    assert.equal(await page.textContent('.dlk-my'), 'May 2027');
    assert.deepEqual(await page.$$eval('.dlk-names [role=columnheader]', (l) => l.map((e) => e.textContent)),
      ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']);
    assert.equal(await page.$$eval('.dlk-page:not(.dlk-pre) .dlk-d', (l) => l.length), 42);
    assert.equal(await page.$eval('.dlk-page:not(.dlk-pre) .dlk-d', (c) => c.getAttribute('data-date')), '2027-04-25');
    assert.deepEqual(page.errors, []);
  });
});

describe('events', () => {
  let page;
  before(async () => { page = await h.open(env.browser, env.server.url + 'events.html'); });

  it('shows one-day events, split again from their group, on their day', async () => {
    assert.equal(await labelOf(page, '2027-05-03'), 'Monday, May 3, 2027: Alpha; Beta');
    assert.equal(await labelOf(page, '2027-05-04'), 'Tuesday, May 4, 2027');
  });

  it('shows a range on each of its days and its text once on a day with its own event', async () => {
    assert.equal(await labelOf(page, '2027-05-12'), 'Wednesday, May 12, 2027: Trip');
    assert.equal(await labelOf(page, '2027-05-13'), 'Thursday, May 13, 2027: Trip; Dinner');
    assert.equal(await labelOf(page, '2027-05-14'), 'Friday, May 14, 2027: Trip');
    assert.equal(await labelOf(page, '2027-05-15'), 'Saturday, May 15, 2027');
  });

  it('shows repeats from their start date on', async () => {
    assert.match(await labelOf(page, '2027-05-19'), /: Choir$/);
    assert.match(await labelOf(page, '2027-05-26'), /: Choir; Standup$/);
    assert.doesNotMatch(await labelOf(page, '2027-05-12'), /Choir/);
    assert.match(await labelOf(page, '2027-05-20'), /: Standup$/);
    assert.doesNotMatch(await labelOf(page, '2027-05-18'), /Standup/);
    assert.match(await labelOf(page, '2027-05-31'), /Payday/);
  });

  it('marks holidays and event days by their family', async () => {
    assert.match((await h.cellStyle(page, '2027-05-25')).classes, /dlk-hday/);
    assert.match((await h.cellStyle(page, '2027-05-03')).classes, /dlk-event/);
    assert.match((await h.cellStyle(page, '2027-05-10')).classes, /dlk-special/);
    assert.match((await h.cellStyle(page, '2027-05-09')).classes, /dlk-weekend/);
    assert.match((await h.cellStyle(page, '2027-04-30')).classes, /dlk-dis/);
    assert.equal(await page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-10"]', (c) => c.getAttribute('aria-current')), 'date');
  });

  it('repeats monthly only on months that have the day, yearly on its month and day, after a month switch', async () => {
    await showMonth(page, 'June 2027');
    assert.equal(await page.$$eval('.dlk-page:not(.dlk-pre) .dlk-d[aria-label*="Payday"]', (l) => l.length), 0);
    assert.match(await labelOf(page, '2027-06-02'), /Choir/);
    await showMonth(page, 'February 2028');
    assert.doesNotMatch(await labelOf(page, '2028-02-29'), /Spring/);
    await showMonth(page, 'March 2028');
    assert.match(await labelOf(page, '2028-03-01'), /Spring/);
  });
});

describe('cell families', () => {
  let page;
  before(async () => { page = await h.open(env.browser, env.server.url + 'colours.html'); });

  const rows = [
    ['ordinary day', '2027-05-05', 'rgb(17, 34, 51)', 'rgb(68, 85, 102)', 'rgb(1, 2, 3)'],
    ['weekend day', '2027-05-08', 'rgb(119, 136, 153)', 'rgb(0, 0, 0)', 'rgb(1, 2, 3)'],
    ['today', '2027-05-10', 'rgb(170, 0, 0)', 'rgb(0, 0, 0)', 'rgb(1, 2, 3)'],
    ['holiday', '2027-05-25', 'rgb(0, 170, 0)', 'rgb(0, 255, 0)', 'rgb(1, 2, 3)'],
    ['event day, gradient and alpha', '2027-05-04',
      'linear-gradient(90deg, rgba(0, 0, 170, 0.5), rgb(255, 255, 255))', 'rgb(0, 0, 0)', 'rgb(1, 2, 3)'],
    ['day of the next month', '2027-06-01', 'rgb(51, 51, 51)', 'rgb(0, 0, 0)', 'rgb(238, 238, 238)']
  ];
  for (const [name, date, background, border, color] of rows) {
    it('paints ' + name, async () => {
      const s = await h.cellStyle(page, date);
      assert.deepEqual({ background: s.background, border: s.border, color: s.color }, { background, border, color });
    });
  }

  it('paints the over and selected states', async () => {
    await page.hover('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-06"]');
    let s = await h.cellStyle(page, '2027-05-06');
    assert.deepEqual([s.background, s.border], ['rgb(18, 52, 86)', 'rgb(254, 220, 186)']);
    await page.hover('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-04"]');
    assert.equal((await h.cellStyle(page, '2027-05-04')).background, 'rgb(101, 67, 33)');
    await page.click('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-07"]');
    await page.mouse.move(0, 0);
    s = await h.cellStyle(page, '2027-05-07');
    assert.deepEqual([s.background, s.color], ['rgb(204, 0, 204)', 'rgb(0, 255, 255)']);
    assert.equal(await page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-07"]', (c) => c.getAttribute('aria-selected')), 'true');
  });

  it('draws the background image and the solid border of the calendar', async () => {
    const p = await h.open(env.browser, env.server.url + 'media/cal.html');
    const s = await p.$eval('.dlk', (e) => {
      const c = getComputedStyle(e);
      return [c.backgroundColor, c.backgroundImage, c.borderTopStyle, c.borderTopColor];
    });
    assert.deepEqual(s, ['rgb(0, 255, 0)', 'url("' + env.server.url + 'media/bg.jpg")', 'solid', 'rgb(255, 0, 0)']);
  });
});

describe('object form and injection', () => {
  async function inject(page) {
    await page.addScriptTag({ url: 'swfobject.js' });
  }

  it('replaces the object and its embed by one calendar when the script is injected after load', async () => {
    const page = await h.open(env.browser, env.server.url + 'object/cal.html', { count: 0 });
    assert.equal(await page.$$eval('object', (l) => l.length), 1);
    fs.copyFileSync(path.join(env.site, 'swfobject.js'), path.join(env.site, 'object', 'swfobject.js'));
    await inject(page);
    await page.waitForSelector('.dlk[data-state=ready]');
    await inject(page);
    await page.waitForTimeout(200);
    assert.equal(await page.$$eval('.dlk', (l) => l.length), 1);
    assert.equal(await page.$$eval('object, embed', (l) => l.length), 0);
    const s = await page.$eval('.dlk', (e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height, getComputedStyle(e).backgroundColor, e.parentElement.id];
    });
    // wmode transparent: no calendar background behind the cells.
    assert.equal(s[0], 600);
    assert.equal(s[1], 660);
    assert.equal(s[2], 'rgba(0, 0, 0, 0)');
    assert.match(s[3], /^QM\d+$/);
    assert.match(await labelOf(page, '2027-05-04'), /Meeting/);
    assert.deepEqual(page.errors, []);
  });

  it('draws the preview page once when injected twice', async () => {
    fs.copyFileSync(path.join(env.site, 'swfobject.js'), path.join(env.site, 'preview', 'swfobject.js'));
    const page = await h.open(env.browser, env.server.url + 'preview/cal.html', { count: 0 });
    await Promise.all([inject(page), inject(page)]);
    await page.waitForSelector('.dlk[data-state=ready]');
    await page.waitForTimeout(200);
    assert.equal(await page.$$eval('.dlk', (l) => l.length), 1);
    assert.equal(await page.$eval('.dlk', (e) => e.parentElement.id), 'Quillmoor');
  });

  it('shows a calendar once on a page that carries both forms', async () => {
    const scriptPage = fs.readFileSync(path.join(env.site, 'events.html'), 'utf8');
    const objectCode = fs.readFileSync(path.join(env.site, 'object', 'cal.html'), 'utf8')
      .match(/<object[\s\S]*<\/object>/)[0].replace(/cal\.swf/g, 'events.swf');
    fs.writeFileSync(path.join(env.site, 'both.html'), scriptPage.replace('</p></body>', objectCode + '</p></body>'));
    const page = await h.open(env.browser, env.server.url + 'both.html');
    await page.waitForTimeout(200);
    assert.equal(await page.$$eval('.dlk', (l) => l.length), 1);
    assert.match(await labelOf(page, '2027-05-03'), /Alpha/);
  });
});

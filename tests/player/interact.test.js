// Using the calendar: month buttons, drop-down, date viewer, keyboard, touch, sound and the
// month transition.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const h = require('./harness');


const EVENTS = [
  { date: '5/3/2027', text: '<b>One</b>' },
  { date: '5/3/2027', text: 'Two' },
  { date: '5/3/2027', text: 'Three' },
  { date: '5/12/2027', text: 'Concert' },
  { date: '6/22/2027', text: 'Solstice party' }
];

const env = h.useSite('dlk-interact-', (site) => {
  h.makeCalendar(site, 'cal', {
    events: EVENTS,
    files: { 'click.mp3': 'ID3' },
    settings: ['daymax=2', 'captionfontcolor=0x112233', 'captionfontbkcolor=0xFFEEDD', 'mouseoversound=click.mp3']
  });
  h.makeCalendar(site, 'dmy', { events: EVENTS, settings: ['dateformat=dd/mm/yy', 'docaption=f', 'size=medium'] });
  for (const t of [0, 1, 2, 3]) h.makeCalendar(site, 'slide' + t, { settings: ['transition=' + t] });
});

const cell = (date) => '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';
const visible = (page, sel) => page.$eval(sel, (e) => !e.hidden && e.getBoundingClientRect().height > 0);

describe('months', () => {
  it('changes month with the buttons and announces it', async () => {
    const page = await h.open(env.browser, env.server.url + 'cal.html');
    await page.click('.dlk-next');
    assert.equal(await page.textContent('.dlk-my'), 'June 2027');
    assert.equal(await page.textContent('.dlk-sr'), 'June 2027');
    assert.match(await page.$eval(cell('2027-06-22'), (c) => c.className), /dlk-event/);
    await page.click('.dlk-prev');
    await page.click('.dlk-prev');
    assert.equal(await page.textContent('.dlk-my'), 'April 2027');
    await page.click('.dlk-prev');
    await page.click('.dlk-prev');
    await page.click('.dlk-prev');
    await page.click('.dlk-prev');
    assert.equal(await page.textContent('.dlk-my'), 'December 2026');
  });
});

describe('drop-down and viewer', () => {
  it('lists up to daymax texts of the day under the mouse in the caption colours', async () => {
    const page = await h.open(env.browser, env.server.url + 'cal.html');
    assert.equal(await visible(page, '.dlk-drop'), false);
    await page.hover(cell('2027-05-03'));
    assert.equal(await visible(page, '.dlk-drop'), true);
    const drop = await page.$eval('.dlk-drop', (d) => ({
      items: [...d.querySelectorAll('.dlk-ev')].map((e) => e.innerHTML),
      color: getComputedStyle(d).color, background: getComputedStyle(d).backgroundColor
    }));
    assert.deepEqual(drop, { items: ['<b>One</b>', 'Two', '\u2026'], color: 'rgb(17, 34, 51)', background: 'rgb(255, 238, 221)' });
    await page.hover(cell('2027-05-04'));
    assert.equal(await visible(page, '.dlk-drop'), false);
  });

  it('shows no drop-down when docaption is off', async () => {
    const page = await h.open(env.browser, env.server.url + 'dmy.html');
    await page.hover(cell('2027-05-03'));
    assert.equal(await visible(page, '.dlk-drop'), false);
  });

  const viewerRows = [
    ['cal.html', 'Monday 5/3/2027'],
    ['dmy.html', 'Monday 3/5/2027']
  ];
  for (const [file, date] of viewerRows) {
    it('shows the day and all its events in the viewer on click (' + file + ')', async () => {
      const page = await h.open(env.browser, env.server.url + file);
      await page.click(cell('2027-05-03'));
      assert.equal(await visible(page, '.dlk-view'), true);
      assert.equal(await page.textContent('.dlk-vh span'), date);
      assert.deepEqual(await page.$$eval('.dlk-vb .dlk-ev', (l) => l.map((e) => e.textContent)), ['One', 'Two', 'Three']);
      assert.equal(await page.$eval(cell('2027-05-03'), (c) => c.getAttribute('aria-selected')), 'true');
      await page.click('.dlk-vh button');
      assert.equal(await visible(page, '.dlk-view'), false);
    });
  }

  it('selects a day without events without opening the viewer, and a day of the next month in its month', async () => {
    const page = await h.open(env.browser, env.server.url + 'cal.html');
    await page.click(cell('2027-05-05'));
    assert.equal(await visible(page, '.dlk-view'), false);
    assert.match(await page.$eval(cell('2027-05-05'), (c) => c.className), /dlk-sel/);
    await page.click(cell('2027-06-02'));
    assert.equal(await page.textContent('.dlk-my'), 'June 2027');
    assert.match(await page.$eval(cell('2027-06-02'), (c) => c.className), /dlk-sel/);
    assert.doesNotMatch(await page.$eval(cell('2027-06-02'), (c) => c.className), /dlk-dis/);
  });

  it('plays the click sound beside the page', async () => {
    const page = await env.browser.newPage();
    await page.addInitScript(() => {
      window.played = [];
      HTMLMediaElement.prototype.play = function () { window.played.push(this.src); return Promise.resolve(); };
    });
    await page.goto(env.server.url + 'cal.html');
    await page.waitForSelector('.dlk[data-state=ready]');
    await page.click(cell('2027-05-05'));
    await page.click(cell('2027-05-06'));
    assert.deepEqual(await page.evaluate(() => window.played), [env.server.url + 'click.mp3', env.server.url + 'click.mp3']);
  });

  it('stays silent and working when the browser refuses to play', async () => {
    const page = await h.open(env.browser, env.server.url + 'cal.html');
    await page.click(cell('2027-05-03'));
    assert.equal(await visible(page, '.dlk-view'), true);
    assert.deepEqual(page.errors, []);
  });
});

describe('keyboard', () => {
  it('moves by day and week, to the week ends and by month, and opens the viewer', async () => {
    const page = await h.open(env.browser, env.server.url + 'cal.html');
    assert.equal(await page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[tabindex="0"]', (c) => c.getAttribute('data-date')), '2027-05-10');
    assert.equal(await page.$eval('.dlk-grid', (g) => g.getAttribute('role') + ' ' +
      document.getElementById(g.getAttribute('aria-labelledby')).textContent), 'grid May 2027');
    await page.focus('.dlk-page:not(.dlk-pre) .dlk-d[tabindex="0"]');
    const steps = [
      ['ArrowRight', '2027-05-11'], ['ArrowDown', '2027-05-18'], ['Home', '2027-05-16'], ['End', '2027-05-22'],
      ['ArrowUp', '2027-05-15'], ['ArrowLeft', '2027-05-14'], ['PageDown', '2027-06-14'], ['PageUp', '2027-05-14'],
      ['ArrowUp', '2027-05-07'], ['ArrowUp', '2027-04-30']
    ];
    for (const [key, date] of steps) {
      await page.keyboard.press(key);
      const focused = await page.evaluate(() => [document.activeElement.getAttribute('data-date'),
        document.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d[tabindex="0"]').length]);
      assert.deepEqual(focused, [date, 1], key);
    }
    assert.equal(await page.textContent('.dlk-my'), 'April 2027');
    await page.keyboard.press('PageDown');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-date')), '2027-05-02');
    await page.keyboard.press('ArrowRight');
    // Focus on a day with events opens its drop-down; Enter opens the viewer, Escape closes it.
    assert.equal(await visible(page, '.dlk-drop'), true);
    assert.match(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
      /^Monday, May 3, 2027: One; Two; Three$/);
    await page.keyboard.press('Enter');
    assert.equal(await visible(page, '.dlk-view'), true);
    await page.keyboard.press('Escape');
    assert.equal(await visible(page, '.dlk-view'), false);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-date')), '2027-05-03');
    await page.keyboard.press(' ');
    assert.equal(await visible(page, '.dlk-view'), true);
  });
});

describe('touch', () => {
  it('shows the drop-down on the first tap and the viewer on the second', async () => {
    const touch = await h.launch({ touch: true });
    try {
      const page = await h.open(touch, env.server.url + 'cal.html');
      await page.tap(cell('2027-05-03'));
      assert.equal(await visible(page, '.dlk-drop'), true);
      assert.equal(await visible(page, '.dlk-view'), false);
      await page.tap(cell('2027-05-03'));
      assert.equal(await visible(page, '.dlk-view'), true);
    } finally {
      await touch.close();
    }
  });
});

describe('transition', () => {
  let motion;
  before(async () => { motion = await h.launch({ motion: true }); });
  after(async () => { await motion?.close(); });

  const rows = [
    [0, 'translateX(-100%)', 'translateX(100%)'],
    [1, 'translateX(100%)', 'translateX(-100%)'],
    [2, 'translateY(-100%)', 'translateY(100%)'],
    [3, 'translateY(100%)', 'translateY(-100%)']
  ];
  for (const [t, from, back] of rows) {
    it('slides the next month in the direction of transition ' + t, async () => {
      const page = await h.open(motion, env.server.url + 'slide' + t + '.html');
      // Slowed down, so that a busy machine still finds the slide running.
      const cdp = await motion.newCDPSession(page);
      await cdp.send('Animation.enable');
      await cdp.send('Animation.setPlaybackRate', { playbackRate: 0.01 });
      const startOf = () => page.$eval('.dlk-clip > .dlk-page:not(.dlk-pre)[role=rowgroup]',
        (p) => p.getAnimations().map((a) => a.effect.getKeyframes()[0].transform));
      await page.click('.dlk-next');
      assert.deepEqual(await startOf(), [from]);
      assert.equal(await page.$$eval('.dlk-clip > .dlk-page:not(.dlk-pre)[aria-hidden=true]', (l) => l.length), 1);
      await page.click('.dlk-prev');
      assert.deepEqual(await startOf(), [back]);
      assert.equal(await page.$$eval('.dlk-clip > .dlk-page:not(.dlk-pre)', (l) => l.length), 2);
      await page.evaluate(() => document.getAnimations().forEach((a) => a.finish()));
      await page.waitForFunction(() => document.querySelectorAll('.dlk-clip > .dlk-page:not(.dlk-pre)').length === 1);
      assert.equal(await page.textContent('.dlk-my'), 'May 2027');
    });
  }

  it('does not slide when the visitor prefers reduced motion', async () => {
    const page = await h.open(env.browser, env.server.url + 'slide0.html');
    await page.click('.dlk-next');
    const state = await page.$$eval('.dlk-clip > .dlk-page:not(.dlk-pre)', (l) => l.map((p) => p.getAnimations().length));
    assert.deepEqual(state, [0]);
  });
});

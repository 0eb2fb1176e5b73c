// The drawn calendar checked by axe-core against the WCAG 2.1 A and AA rules, in its normal
// state, with the drop-down open and with the date viewer open; with titles in the days and the
// month's list, as the upcoming agenda, and on a phone with a day's texts listed under the grid.
'use strict';
const { describe, it } = require('node:test');
const fs = require('fs');
const path = require('path');
const assert = require('node:assert/strict');
const h = require('./harness');

const axeSource = require.resolve('axe-core/axe.min.js');

const EVENTS = [
  { date: '5/3/2027', text: '<b>Rehearsal</b> at <a href="https://example.org/hall">the hall</a>' },
  { date: '5/3/2027', text: 'Second text' },
  { date: '5/25/2027', text: 'Bank holiday', holiday: true },
  { date: '5/14/2027', text: 'Trip', days: 3 }
];

const env = h.useSite('dlk-a11y-', (site) => {
  h.makeCalendar(site, 'plain', { events: EVENTS, settings: ['calendarlabel='] });
  h.makeCalendar(site, 'titled', { events: EVENTS, settings: ['size=large', 'calendarlabel=Harbour Club'] });
  for (const [name, attributes] of [['views', 'daytitles="t" eventlist="month"'], ['agenda', 'eventlist="upcoming" listcount="2"'],
    ['german', 'daytitles="t" eventlist="month" language="de"'], ['japanese', 'eventlist="upcoming" listcount="2" language="ja"']]) {
    // Without a title the region is named in the calendar's language.
    // June's event gives the list laid out ahead a link that must stay out of reach.
    const events = name === 'views' ? [...EVENTS, { date: '6/15/2027', text: 'Summer <a href="https://example.org/fair">fair</a>' }] : EVENTS;
    h.makeCalendar(site, name, { events, settings: ['size=large', ...(/language/.test(attributes) ? ['calendarlabel='] : [])] });
    const xml = path.join(site, name + '.xml');
    fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/<calendar\b/, '<calendar ' + attributes));
  }
  // The dark themes with a weekend event, so that every kind of day is drawn.
  for (const theme of ['dark', 'high-contrast']) {
    h.makeCalendar(site, theme, { events: [...EVENTS, { date: '5/16/2027', text: 'Market' }], settings: ['size=large'] });
    const xml = path.join(site, theme + '.xml');
    h.cli('theme', xml, theme);
    fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/<calendar\b/, '<calendar daytitles="t" eventlist="month"'));
  }
  const page = fs.readFileSync(path.join(site, 'views.html'), 'utf8');
  fs.writeFileSync(path.join(site, 'phone.html'),
    page.replace('<head>', '<head><meta name="viewport" content="width=device-width, initial-scale=1">'));
});

// The violations inside the calendar, one line each, so a failure names the rule and node.
async function violations(page) {
  await page.addScriptTag({ path: axeSource });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document.querySelector('.dlk'), {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }
    });
    return result.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ') + ' ' +
      (n.failureSummary || '').replace(/\s+/g, ' ')).join(' | '));
  });
  return found;
}

const cell = (date) => '.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';

describe('axe-core', () => {
  for (const name of ['plain', 'titled']) {
    it('finds no violation in the ' + name + ' calendar, closed, with the drop-down and with the viewer', async () => {
      const page = await h.open(env.browser, env.server.url + name + '.html');
      assert.deepEqual(await violations(page), []);
      await page.hover(cell('2027-05-03'));
      assert.equal(await page.$eval('.dlk-drop', (d) => d.hidden), false);
      assert.deepEqual(await violations(page), []);
      await page.click(cell('2027-05-03'));
      assert.equal(await page.$eval('.dlk-view', (v) => v.hidden), false);
      assert.deepEqual(await violations(page), []);
      assert.deepEqual(page.errors, []);
    });
  }

  it('finds no violation with titles and the month\'s list, in the agenda, and in the list under the grid on a phone', async () => {
    const views = await h.open(env.browser, env.server.url + 'views.html');
    assert.equal(await views.$$eval('.dlk-t', (l) => l.some((t) => t.textContent.trim() !== '')), true);
    assert.equal(await views.$$eval('.dlk-days:not(.dlk-pre) .dlk-le', (l) => l.length), 6);
    assert.deepEqual(await violations(views), []);
    const agenda = await h.open(env.browser, env.server.url + 'agenda.html');
    assert.equal(await agenda.$$eval('.dlk-days:not(.dlk-pre) .dlk-le', (l) => l.length), 2);
    assert.deepEqual(await violations(agenda), []);
    const browser = await h.launchBrowser();
    try {
      const context = await h.phone(browser, 375);
      const phone = await h.open(context, env.server.url + 'phone.html');
      await phone.tap(cell('2027-05-03'));
      assert.equal(await phone.$eval('.dlk-view', (v) => !v.hidden && v.classList.contains('dlk-inl')), true);
      assert.deepEqual(await violations(phone), []);
      assert.deepEqual([...views.errors, ...agenda.errors, ...phone.errors], []);
    } finally {
      await browser.close();
    }
  });

  for (const theme of ['dark', 'high-contrast']) {
    it('finds no violation under the ' + theme + ' theme in any kind of day, the drop-down, the viewer and the list', async () => {
      const page = await h.open(env.browser, env.server.url + theme + '.html');
      assert.equal(await page.$$eval('.dlk-days:not(.dlk-pre) .dlk-le', (l) => l.length), 7);
      assert.deepEqual(await violations(page), []);
      await page.hover(cell('2027-05-03'));
      assert.equal(await page.$eval('.dlk-drop', (d) => d.hidden), false);
      assert.deepEqual(await violations(page), []);
      // Selected, today, holiday, event, weekend event, weekend and the neighbouring months.
      await page.click(cell('2027-05-03'));
      const kinds = await page.$$eval('.dlk-page:not(.dlk-pre) .dlk-d', (l) => [...new Set(l.map((c) => c.className.replace('dlk-d', '').trim()))].sort());
      assert.deepEqual(kinds, ['', 'dlk-dis', 'dlk-event', 'dlk-event dlk-sel', 'dlk-hday', 'dlk-special', 'dlk-weekend']);
      assert.equal(await page.$eval('.dlk-view', (v) => v.hidden), false);
      assert.deepEqual(await violations(page), []);
      assert.deepEqual(page.errors, []);
    });
  }

  it('keeps the month laid out ahead out of the accessibility tree, of the keyboard and of print', async () => {
    const page = await h.open(env.browser, env.server.url + 'views.html');
    await page.waitForSelector('.dlk-days.dlk-pre a[href="https://example.org/fair"]', { state: 'attached' });
    assert.deepEqual(await violations(page), []);
    // Only the shown month's 42 days are cells of the grid a screen reader finds.
    const tree = await page.locator('.dlk-grid').ariaSnapshot();
    assert.equal((tree.match(/gridcell "/g) || []).length, 42, tree);
    assert.doesNotMatch(tree, /June 1[0-9], 2027/);
    assert.deepEqual(await page.$$eval('.dlk-pre [tabindex="0"]', (l) => l.length), 0);
    // Tab walks every link of the shown list and never one of the list laid out ahead.
    const stops = [];
    for (let i = 0; i < 30; i++) {
      await page.keyboard.press('Tab');
      stops.push(await page.evaluate(() => (document.activeElement.closest('.dlk-pre') ? 'ahead ' : '') + document.activeElement.className));
    }
    assert.ok(stops.includes('dlk-add'), stops.join(', '));
    assert.deepEqual(stops.filter((s) => s.startsWith('ahead')), []);
    // The list shows May's days only; June's, laid out ahead, are not found.
    const list = await page.locator('.dlk-list').ariaSnapshot();
    assert.match(list, /5\/3\/2027/);
    assert.doesNotMatch(list, /6\/\d+\/2027/);
    await page.emulateMedia({ media: 'print' });
    assert.deepEqual(await page.evaluate(() => ['.dlk-page.dlk-pre', '.dlk-page:not(.dlk-pre)', '.dlk-days.dlk-pre', '.dlk-days:not(.dlk-pre)']
      .map((sel) => getComputedStyle(document.querySelector(sel)).display)), ['none', 'flex', 'none', 'block']);
    assert.deepEqual(page.errors, []);
  });

  it('prints the month with its titles and list in black and white, without the arrows', async () => {
    const page = await h.open(env.browser, env.server.url + 'views.html');
    await page.emulateMedia({ media: 'print' });
    await page.evaluate(() => dispatchEvent(new Event('beforeprint')));
    const printed = await page.evaluate(() => {
      const style = (sel) => getComputedStyle(document.querySelector(sel));
      const event = style('.dlk-page:not(.dlk-pre) .dlk-d.dlk-event'), n = style('.dlk-page:not(.dlk-pre) .dlk-d.dlk-event .dlk-n'), list = style('.dlk-list');
      const inside = document.querySelector('.dlk').getBoundingClientRect().bottom >=
        document.querySelector('.dlk-list').getBoundingClientRect().bottom;
      return { arrows: style('.dlk-next').visibility, cell: [event.backgroundImage, event.backgroundColor, event.color],
        marked: [n.fontWeight, n.textDecorationLine], list: [list.maxHeight, list.color], inside,
        titles: [...document.querySelectorAll('.dlk-t')].some((t) => t.textContent.trim() !== ''), entries: document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le').length };
    });
    assert.deepEqual(printed, { arrows: 'hidden', cell: ['none', 'rgb(255, 255, 255)', 'rgb(0, 0, 0)'], marked: ['700', 'underline'],
      list: ['none', 'rgb(0, 0, 0)'], inside: true, titles: true, entries: 6 });
  });

  it('draws the default white-on-grey days of the neighbouring months in a legible colour', async () => {
    const page = await h.open(env.browser, env.server.url + 'plain.html');
    const s = await h.cellStyle(page, '2027-04-30');
    assert.deepEqual([s.background, s.color], ['rgb(128, 128, 128)', 'rgb(0, 0, 0)']);
  });

  it('finds no violation in a German and a Japanese calendar, which carry their language and name their parts in it', async () => {
    const german = await h.open(env.browser, env.server.url + 'german.html');
    await german.click(cell('2027-05-03'));
    assert.deepEqual(await violations(german), []);
    const names = await german.evaluate(() => [...document.querySelectorAll('.dlk, .dlk [aria-label]')]
      .filter((e) => e.matches('.dlk, button, ul') && !e.closest('[aria-hidden]')).map((e) => e.getAttribute('aria-label')));
    assert.deepEqual(names, ['Veranstaltungskalender', 'Vorheriger Monat', 'Nächster Monat', 'Schließen', 'Termine']);
    assert.equal(await german.$eval('.dlk', (r) => r.lang), 'de');
    const japanese = await h.open(env.browser, env.server.url + 'japanese.html');
    assert.deepEqual(await violations(japanese), []);
    assert.deepEqual(await japanese.$eval('.dlk', (r) => [r.lang, r.getAttribute('aria-label'), r.querySelector('.dlk-batch').textContent]),
      ['ja', 'イベントカレンダー', 'さらに表示']);
    assert.deepEqual([...german.errors, ...japanese.errors], []);
  });

  it('names the calendar region by its title, or as an event calendar without one', async () => {
    const label = async (name) => {
      const page = await h.open(env.browser, env.server.url + name + '.html');
      return page.$eval('.dlk', (r) => r.getAttribute('role') + ' ' + r.getAttribute('aria-label'));
    };
    assert.equal(await label('plain'), 'region Event calendar');
    assert.equal(await label('titled'), 'region Harbour Club');
  });
});

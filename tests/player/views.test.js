// What visitors see of the events without opening a day, run in the engine named by
// DATELARK_ENGINE (chromium, firefox or webkit): titles in the days, the month's list, the
// upcoming agenda, links to a month or a day with Back, and a right-to-left page. Both page
// forms, and a week starting on Monday.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

// Today is Monday 10 May 2027.
const EVENTS = [
  { date: '5/3/2027', text: '<b>Rehearsal</b> at <a href="https://example.org/hall" rel="noopener noreferrer">the hall</a><br>Bring music' },
  { date: '5/3/2027', text: 'Second' },
  { date: '5/3/2027', text: 'Third' },
  { date: '5/3/2027', text: 'Fourth' },
  { date: '5/3/2027', text: 'Fifth' },
  { date: '5/14/2027', text: 'Trip<br>to the sea', days: 2 },
  { date: '5/19/2027', text: 'Choir', repeat: 'week' },
  { date: '5/25/2027', text: 'Bank holiday', holiday: true },
  { date: '6/22/2027', text: 'Solstice' }
];

// Sets calendar attributes the way the program writes them.
function withAttributes(page, attributes) {
  const xml = page.replace(/\.html$/, '.xml');
  fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace(/<calendar\b/, '<calendar ' + attributes));
  return page;
}

function make(site, name, { events = EVENTS, settings = ['size=medium'], attributes = '', folder = site, edit } = {}) {
  const page = withAttributes(h.makeCalendar(folder, name, { events, settings }), attributes);
  if (edit) fs.writeFileSync(page, edit(fs.readFileSync(page, 'utf8')));
  h.withPrelude(page);
  return page;
}

const env = h.useEngineSite('dlk-views-', (site) => {
  const views = 'daytitles="t" eventlist="month"';
  make(site, 'views', { settings: ['size=medium', 'weekstart=monday'], attributes: views });
  // The object form, with the player script after the movie.
  make(site, 'cal', {
    folder: path.join(site, 'object'), settings: ['size=large', 'useclickactivatescript=f'], attributes: views,
    edit: (html) => html.replace('</body>', '<script src="../swfobject.js"></script></body>')
  });
  make(site, 'agenda', { attributes: 'eventlist="upcoming" listcount="2"' });
  make(site, 'past', { events: [{ date: '5/3/2027', text: 'Gone' }], attributes: 'eventlist="upcoming"' });
  // Values the player does not know read as the defaults.
  make(site, 'broken', { attributes: 'daytitles="yes" eventlist="calendar" listcount="500"' });
  make(site, 'ahead', { attributes: views });
  // Room below the calendar, so that the list under it can be scrolled to the top of the window.
  make(site, 'tall', { settings: ['size=large'], attributes: views, edit: (html) => html.replace('</body>', '<div style="height:2000px"></div></body>') });
  make(site, 'rtl', { attributes: views, edit: (html) => html.replace('<html', '<html dir="rtl"') });
  // Two calendars on one page, each in its own container.
  const two = make(site, 'two', {});
  fs.writeFileSync(path.join(site, 'multi.html'), '<!DOCTYPE html><html><head>' + h.PRELUDE + '</head><body>' +
    '<script src="swfobject.js"></script><p><a id="contact" href="#contact">Contact</a></p><div id="first"></div><div id="second"></div>' +
    '<script>new SWFObject("two.swf", "two.xml", "200", "220").write("first");' +
    'new SWFObject("two.swf", "two.xml", "200", "220").write("second");</script></body></html>');
  assert.ok(fs.existsSync(two));
});

const cell = (date, scope = '') => scope + ' .dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]';
const heading = (page, n = 0) => page.eval((i) => document.querySelectorAll('.dlk-my')[i].textContent, n);
const open = (name) => env.engine.open(env.server.url + name);
// The address follows once the new month is drawn.
const hashIs = (page, hash) => page.waitFor((h) => location.hash === h, hash);
const ready = (page, n = 1) => page.waitFor((k) => document.querySelectorAll('.dlk[data-state=ready]').length >= k, n);

describe(env.name, () => {
  for (const form of ['views.html', 'object/cal.html']) {
    it('shows the titles of each day in its cell and the month\'s events beside the grid: ' + form, async () => {
      const page = await open(form);
      await ready(page);
      // The list draws a batch at a time as its end comes into view.
      await page.waitFor(() => document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le').length >= 8);
      await page.eval(() => document.querySelector('.dlk-endl').scrollIntoView());
      await page.waitFor(() => document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le').length === 10);
      const drawn = await page.eval(() => {
        // One line per title, each cut on its own.
        const titles = (date) => document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"] .dlk-t').textContent.split('\n')
          .filter((line) => line !== '');
        return {
          first: document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d').getAttribute('data-date'),
          may3: titles('2027-05-03'), may14: titles('2027-05-14'), may25: titles('2027-05-25'), may4: titles('2027-05-04'),
          // The name comes from the content: the date for screen readers, then the titles.
          name: [...document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-03"]').children]
            .filter((e) => e.getAttribute('aria-hidden') !== 'true').map((e) => e.textContent).join(' '),
          dots: document.querySelector('.dlk').classList.contains('dlk-dots'),
          days: [...document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-ld')].map((e) => e.textContent),
          entries: [...document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le')].map((e) => e.querySelector('.dlk-ev').innerHTML),
          adds: [...document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le a.dlk-add')].map((a) => a.textContent),
          errors: window.pageErrors
        };
      });
      assert.equal(drawn.first, form === 'views.html' ? '2027-04-26' : '2027-04-25');
      assert.equal(drawn.dots, false);
      // Each title is the first line of the text as plain text; what does not fit is counted.
      const shown = drawn.may3.slice(0, -1);
      assert.ok(shown.length >= 1, JSON.stringify(drawn.may3));
      assert.deepEqual(shown, ['Rehearsal at the hall', 'Second', 'Third', 'Fourth'].slice(0, shown.length));
      assert.equal(drawn.may3[drawn.may3.length - 1], '+' + (5 - shown.length) + ' more');
      assert.deepEqual([drawn.may14, drawn.may25, drawn.may4], [['Trip'], ['Bank holiday'], []]);
      assert.equal(drawn.name, 'Monday, May 3, 2027: ' + drawn.may3.join('\n'));
      assert.deepEqual(drawn.days, ['Monday 5/3/2027', 'Friday 5/14/2027', 'Saturday 5/15/2027', 'Wednesday 5/19/2027',
        'Tuesday 5/25/2027', 'Wednesday 5/26/2027']);
      assert.equal(drawn.entries.length, 10);
      assert.equal(drawn.entries[0], '<b>Rehearsal</b> at <a href="https://example.org/hall" rel="noopener noreferrer">the hall</a><br>Bring music');
      assert.equal(drawn.adds.length, 10);
      assert.match(drawn.adds[0], /^Add to my calendar: Rehearsal at the hall$/);
      assert.deepEqual(drawn.errors, []);

      // Its file is made when the link is first touched.
      const file = await page.eval(() => {
        const a = document.querySelector('.dlk-days:not(.dlk-pre) a.dlk-add');
        a.dispatchEvent(new Event('pointerdown'));
        return [a.href.slice(0, 5), a.download];
      });
      assert.deepEqual(file, ['blob:', 'Rehearsal at the hall.ics']);
      // The list shows each text as the viewer does, and follows the month.
      await page.click(cell('2027-05-03'));
      assert.equal(await page.eval(() => document.querySelector('.dlk-view .dlk-ev').innerHTML), drawn.entries[0]);
      await page.press('Escape');
      await page.click('.dlk-next');
      assert.equal(await heading(page), 'June 2027');
      assert.deepEqual(await page.eval(() => [...document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-ld')].map((e) => e.textContent)),
        ['Wednesday 6/2/2027', 'Wednesday 6/9/2027', 'Wednesday 6/16/2027', 'Tuesday 6/22/2027', 'Wednesday 6/23/2027',
          'Wednesday 6/30/2027']);
    });
  }

  it('lists the next listcount events from today by day, More events for the next batch', async () => {
    const page = await open('agenda.html');
    await ready(page);
    const agenda = () => page.eval(() => ({
      grid: document.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d').length,
      days: [...document.querySelectorAll('.dlk-lday')].map((d) => d.querySelector('.dlk-ld').textContent + ': ' +
        [...d.querySelectorAll('.dlk-ev')].map((e) => e.textContent).join(', ')),
      more: !document.querySelector('.dlk-batch').hidden
    }));
    assert.deepEqual(await agenda(), { grid: 0, days: ['Friday 5/14/2027: Tripto the sea', 'Saturday 5/15/2027: Tripto the sea'], more: true });
    await page.click('.dlk-batch');
    assert.deepEqual((await agenda()).days.slice(2), ['Wednesday 5/19/2027: Choir', 'Tuesday 5/25/2027: Bank holiday']);
    const past = await open('past.html');
    await ready(past);
    assert.deepEqual(await past.eval(() => [document.querySelector('.dlk-empty').textContent,
      document.querySelector('.dlk-batch').hidden, document.querySelectorAll('.dlk-lday').length]), ['No upcoming events', true, 0]);
  });

  it('reads values it does not know as the defaults', async () => {
    const page = await open('broken.html');
    await ready(page);
    assert.deepEqual(await page.eval(() => [document.querySelectorAll('.dlk-page:not(.dlk-pre) .dlk-d').length, document.querySelectorAll('.dlk-t').length,
      document.querySelectorAll('.dlk-list').length]), [42, 0, 0]);
  });

  it('opens the month or the day the address names, and Back returns to the month before', async () => {
    const page = await open('views.html#2027-07');
    await ready(page);
    assert.equal(await heading(page), 'July 2027');
    await page.click('.dlk-next');
    await hashIs(page, '#2027-08');
    await page.click('.dlk-next');
    await hashIs(page, '#2027-09');
    await page.eval(() => history.back());
    await page.waitFor(() => document.querySelector('.dlk-my').textContent === 'August 2027');
    await page.eval(() => history.back());
    await page.waitFor(() => document.querySelector('.dlk-my').textContent === 'July 2027');

    const day = await open('views.html#2027-05-14');
    await ready(day);
    await day.waitFor(() => !document.querySelector('.dlk-view').hidden);
    assert.deepEqual(await day.eval(() => [document.querySelector('.dlk-my').textContent,
      document.querySelector('.dlk-view .dlk-vb').textContent,
      document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-14"]').getAttribute('aria-selected')]), ['May 2027', 'Tripto the sea', 'true']);
  });

  it('leaves the page\'s own anchors alone and keeps each calendar of a page to its own part', async () => {
    const page = await open('multi.html#contact');
    await ready(page, 2);
    assert.deepEqual([await heading(page, 0), await heading(page, 1)], ['May 2027', 'May 2027']);
    assert.equal(await page.eval(() => location.hash), '#contact');
    await page.click('#second .dlk-next');
    await hashIs(page, '#first=2027-05&second=2027-06');
    await page.click('#first .dlk-prev');
    await hashIs(page, '#first=2027-04&second=2027-06');
    await page.eval(() => history.back());
    await page.waitFor(() => document.querySelector('#first .dlk-my').textContent === 'May 2027');
    assert.equal(await heading(page, 1), 'June 2027');
    await page.eval(() => history.back());
    await page.waitFor(() => document.querySelector('#second .dlk-my').textContent === 'May 2027');
    assert.equal(await page.eval(() => location.hash), '#contact');

    const linked = await open('multi.html#second=2027-09&first=2027-02');
    await ready(linked, 2);
    assert.deepEqual([await heading(linked, 0), await heading(linked, 1)], ['February 2027', 'September 2027']);
  });

  it('swaps in the month laid out ahead with its days, titles, list, today and tab stop, and never a stale one', async () => {
    // What the shown page and list hold, its titles and dots on the day date, how the page and list ahead are
    // hidden, and whether a click on that day reaches the shown page.
    const pages = (page, date) => page.eval((d) => {
      const shown = document.querySelector('.dlk-page:not(.dlk-pre)'), ahead = document.querySelector('.dlk-page.dlk-pre');
      const list = document.querySelector('.dlk-days:not(.dlk-pre)'), aheadList = document.querySelector('.dlk-days.dlk-pre');
      const titles = shown.querySelector('.dlk-d[data-date="' + d + '"] .dlk-t');
      const box = titles.parentNode.getBoundingClientRect(), hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      const dates = (sel) => [...shown.querySelectorAll(sel)].map((c) => c.getAttribute('data-date'));
      const hidden = (e) => [getComputedStyle(e).contentVisibility, e.getAttribute('aria-hidden')];
      const links = [...aheadList.querySelectorAll('a')];
      const hiddenList = [aheadList.getAttribute('aria-hidden'), aheadList.getBoundingClientRect().height, links.length > 0, links.filter((a) => a.tabIndex >= 0).length];
      return { first: dates('.dlk-d')[0], titles: titles.textContent, dots: titles.querySelectorAll('i').length,
        today: dates('.dlk-special[aria-current=date]'), tab: dates('[tabindex="0"]'), swapped: shown === window.ahead && list === window.aheadList,
        heading: document.querySelector('.dlk-my').textContent,
        list: [...list.querySelectorAll('.dlk-le')].map((e) => e.closest('.dlk-lday').firstChild.textContent + ': ' + e.firstChild.textContent),
        empty: document.querySelector('.dlk-empty').hidden ? '' : document.querySelector('.dlk-empty').textContent,
        hidden: [hidden(ahead), hiddenList], clicks: hit.closest('.dlk-page') === shown };
    }, date);
    // Waits until the page ahead holds the day date, and marks that page and the list ahead.
    const ahead = (page, date) => page.waitFor((d) => {
      const c = document.querySelector('.dlk-pre .dlk-d[data-date="' + d + '"]');
      window.ahead = c && c.closest('.dlk-pre');
      window.aheadList = document.querySelector('.dlk-days.dlk-pre');
      return !!c;
    }, date);

    const page = await open('ahead.html#2027-05');
    await ready(page);
    await ahead(page, '2027-06-22');
    await page.click('.dlk-next');
    // The list shows June's entries, and only those; the list ahead takes no room.
    assert.deepEqual(await pages(page, '2027-06-22'), { first: '2027-05-30', titles: 'Solstice', dots: 0, today: [], tab: ['2027-06-10'],
      swapped: true, heading: 'June 2027', empty: '',
      list: ['Wednesday 6/2/2027: Choir', 'Wednesday 6/9/2027: Choir', 'Wednesday 6/16/2027: Choir', 'Tuesday 6/22/2027: Solstice',
        'Wednesday 6/23/2027: Choir', 'Wednesday 6/30/2027: Choir'],
      hidden: [['hidden', 'true'], ['true', 0, true, 0]], clicks: true });
    // Its links are back in the tab order once the month is drawn.
    await page.waitFor(() => {
      const links = [...document.querySelectorAll('.dlk-days:not(.dlk-pre) a')];
      return links.length === 6 && links.every((a) => a.tabIndex === 0);
    });
    // Backwards the page ahead holds the month before, once a move went that way.
    await ahead(page, '2027-07-15');
    await page.click('.dlk-prev');
    await ahead(page, '2027-04-15');
    await page.click('.dlk-prev');
    let now = await pages(page, '2027-05-03');
    assert.deepEqual([now.swapped, now.heading, now.first, now.titles, now.today, now.tab, now.list, now.empty],
      [true, 'April 2027', '2027-03-28', '', [], ['2027-04-10'], [], 'No events this month']);

    // Too narrow for titles the days show dots, the month laid out ahead with titles too.
    const narrow = await open('ahead.html#2027-05');
    await ready(narrow);
    await ahead(narrow, '2027-06-22');
    await narrow.eval(() => { document.body.style.width = '150px'; });
    await narrow.waitFor(() => !!document.querySelector('.dlk.dlk-dots'));
    await narrow.click('.dlk-next');
    now = await pages(narrow, '2027-06-22');
    assert.deepEqual([now.heading, now.titles, now.dots], ['June 2027', '', 1]);

    // The program writes the file anew and reloads its preview at the month shown.
    const xml = path.join(env.site, 'ahead.xml');
    fs.writeFileSync(xml, fs.readFileSync(xml, 'utf8').replace('Solstice', 'Midsummer').replace(/<calendar\b/, '<calendar weekstart="monday"'));
    // A query of its own, so that the page is loaded anew, not just moved to another month by its address.
    const again = await open('ahead.html?again#2027-05');
    await ready(again);
    await ahead(again, '2027-06-22');
    await again.click('.dlk-next');
    now = await pages(again, '2027-06-22');
    assert.deepEqual([now.swapped, now.first, now.titles, now.list[3]], [true, '2027-05-31', 'Midsummer', 'Tuesday 6/22/2027: Midsummer']);
    for (const p of [page, narrow, again]) assert.deepEqual(await p.eval(() => window.pageErrors), []);
  });

  it('draws the rest of a month\'s list when its end stays in view across a switch', async () => {
    const page = await open('tall.html#2027-04');
    await ready(page);
    const shown = (n) => page.waitFor((k) => document.querySelectorAll('.dlk-days:not(.dlk-pre) .dlk-le').length === k, n);
    // The list under the grid at the top of the window: its end is in view in April (no events)
    // and stays in view after May's first batch.
    await page.eval(() => document.querySelector('.dlk-list').scrollIntoView());
    await page.waitFor(() => document.querySelectorAll('.dlk-days.dlk-pre .dlk-le').length === 8);
    // Clicked from the page's script: a click of the engine would scroll the arrow into view.
    await page.eval(() => document.querySelector('.dlk-next').click());
    await shown(10);
    // On to June (six entries), and back to May drawn on the click.
    await page.eval(() => document.querySelector('.dlk-next').click());
    await shown(6);
    await page.eval(() => document.querySelector('.dlk-prev').click());
    await shown(10);
    assert.deepEqual(await page.eval(() => window.pageErrors), []);
  });

  it('mirrors the grid, the arrows, the keys, the list and the viewer on a right-to-left page', async () => {
    const page = await open('rtl.html');
    await ready(page);
    const laid = await page.eval(() => {
      const x = (sel) => document.querySelector(sel).getBoundingClientRect().left;
      return {
        sunday: x('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-02"]') > x('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-03"]'),
        prev: x('.dlk-prev') > x('.dlk-next'), arrows: [document.querySelector('.dlk-prev').textContent, document.querySelector('.dlk-next').textContent],
        list: x('.dlk-list') < x('.dlk-f'), direction: getComputedStyle(document.querySelector('.dlk-list')).direction
      };
    });
    assert.deepEqual(laid, { sunday: true, prev: true, arrows: ['\u203a', '\u2039'], list: true, direction: 'rtl' });
    await page.eval(() => document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date="2027-05-10"]').focus());
    await page.press('ArrowLeft');
    assert.equal(await page.eval(() => document.activeElement.getAttribute('data-date')), '2027-05-11');
    await page.press('ArrowRight');
    await page.press('ArrowRight');
    assert.equal(await page.eval(() => document.activeElement.getAttribute('data-date')), '2027-05-09');
    await page.click(cell('2027-05-14'));
    const view = await page.eval(() => {
      const v = document.querySelector('.dlk-view');
      return { open: !v.hidden, placed: [v.style.left, v.style.right !== ''] };
    });
    assert.deepEqual(view, { open: true, placed: ['', true] });
  });
});

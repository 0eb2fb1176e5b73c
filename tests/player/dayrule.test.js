// Which events the player shows on a date, on the table the program's events list and
// datelark-cli events --date are tested on (tests/data/day-rule.json).
'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

const table = JSON.parse(fs.readFileSync(path.join(h.repo, 'tests', 'data', 'day-rule.json'), 'utf8'));

const env = h.useSite('dlk-dayrule-', (site) => {
  h.makeCalendar(site, 'days', { events: table.events });
});

// The dates of the table by month, each month opened as the month of "today".
const months = new Map();
for (const date of Object.keys(table.dates)) {
  const month = date.slice(0, 7);
  if (!months.has(month)) months.set(month, []);
  months.get(month).push(date);
}

for (const [month, dates] of months) {
  it('shows the events of the table on the days of ' + month, async () => {
    const page = await h.open(env.browser, env.server.url + 'days.html', { today: month + '-15' });
    for (const date of dates) {
      const label = await page.$eval('.dlk-page:not(.dlk-pre) .dlk-d[data-date="' + date + '"]:not(.dlk-dis)', (c) => c.getAttribute('aria-label'));
      const cut = label.indexOf(': ');
      const shown = cut < 0 ? [] : label.slice(cut + 2).split('; ');
      assert.deepEqual({ date, texts: shown.sort() }, { date, texts: [...table.dates[date]].sort() });
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

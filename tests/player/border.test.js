// The calendar's border for each combination of bordersolid and borderdashed, on the table
// the settings panel is tested on (tests/data/border-rule.json).
'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const h = require('./harness');

const table = JSON.parse(fs.readFileSync(path.join(h.repo, 'tests', 'data', 'border-rule.json'), 'utf8'));
const flag = (on) => (on ? 't' : 'f');
const nameOf = (row) => 'solid-' + flag(row.bordersolid) + '-dashed-' + flag(row.borderdashed);

const env = h.useSite('dlk-border-', (site) => {
  for (const row of table.rows) {
    h.makeCalendar(path.join(site, nameOf(row)), 'cal', {
      settings: ['bordersolid=' + flag(row.bordersolid), 'borderdashed=' + flag(row.borderdashed), 'bordercolor=0xFF0000']
    });
  }
});

for (const row of table.rows) {
  it('draws ' + row.drawn + ' for bordersolid=' + flag(row.bordersolid) + ' borderdashed=' + flag(row.borderdashed), async () => {
    const page = await h.open(env.browser, env.server.url + nameOf(row) + '/cal.html');
    const drawn = await page.$eval('.dlk', (e) => {
      const c = getComputedStyle(e);
      return { style: c.borderTopStyle, width: c.borderTopWidth, colour: c.borderTopColor };
    });
    if (row.drawn === 'none') assert.equal(drawn.style, 'none');
    else assert.deepEqual(drawn, { style: row.drawn, width: '1px', colour: 'rgb(255, 0, 0)' });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

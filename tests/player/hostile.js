// The table of hostile event texts shared by the safety test and the cases run in every
// engine, and what the date viewer may show of them.
'use strict';
const assert = require('node:assert/strict');

// Each text lands on its own day of May 2027, from the 1st on.
const HOSTILE = [
  '<script>window.pwned = "script"</script>Script',
  '<img src="x.png" onerror="window.pwned = \'onerror\'">Handler',
  '<a href="JaVa&#x09;script:window.pwned=\'href\'">Tab link</a>',
  '<a href=" javascript:window.pwned=1">Blank link</a>',
  '<svg onload="window.pwned = \'svg\'"><a href="https://example.org/">in svg</a></svg>Svg',
  '<math><mtext><table><mglyph><style><img src=x onerror="window.pwned=\'math\'">Math',
  '<img srcset="evil.png 1x" src="ok.png">Srcset',
  '<a href="data:text/html,<script>alert(1)</script>">Data link</a>',
  '<img src="data:image/png;base64,AAAA">Data image',
  '<iframe src="javascript:window.parent.pwned=\'iframe\'"></iframe>Frame',
  '<p style="background:url(https://evil.example/)" onclick="window.pwned=1">Styled</p>',
  '<font color="red" size="5" face="Georgia" style="position:fixed" onmouseover="window.pwned=1">Font</font>',
  '<a href="https://example.org/x" target="_blank">Good link</a> <a href="mailto:a@example.org" target="_evil">Mail</a>',
  '<a href="page.html" target="_top"><img src="pic.png" width="20" height="10" alt="pic"></a>',
  '<b>Bold</b> <i>it</i> <u>un</u><br><p>para</p>',
  '<details open ontoggle="window.pwned=\'details\'">Details</details><object data="x.swf"></object><embed src="y.swf" flashvars="ww=1&hh=1">',
  '<base href="javascript:/"><form action="javascript:window.pwned=1"><button>Go</button></form>Form',
  '<meta http-equiv="refresh" content="0;url=javascript:window.pwned=1">Meta',
  '<img src="javascript:window.pwned=1" alt="js">Js image',
  '<a href="vbscript:msgbox(1)">Vb</a><!-- <script>window.pwned=1</script> -->'
];

const ALLOWED_TAGS = new Set(['DIV', 'B', 'I', 'U', 'BR', 'P', 'SPAN', 'A', 'IMG']);
const ALLOWED_ATTRS = { A: ['href', 'target', 'rel'], IMG: ['src', 'alt', 'width', 'height'], SPAN: ['style'], DIV: ['class'] };

// shown: per text, { html: the viewer's first event as HTML, elements: [{ tag, attrs }] };
// url: the address of the page's folder.
function checkShown(shown, url) {
  for (const [i, s] of shown.entries()) {
    for (const e of s.elements) {
      assert.ok(ALLOWED_TAGS.has(e.tag), HOSTILE[i] + ' left <' + e.tag + '>');
      for (const [name, value] of e.attrs) {
        assert.ok((ALLOWED_ATTRS[e.tag] || []).includes(name), HOSTILE[i] + ' left ' + e.tag + ' ' + name);
        if (name === 'href' || name === 'src') assert.match(value, /^(https?:|mailto:)/, HOSTILE[i]);
        if (name === 'style') assert.doesNotMatch(value, /position|url|background/, HOSTILE[i]);
      }
    }
  }
  const html = shown.map((s) => s.html);
  assert.equal(html[2], 'Tab link');
  assert.equal(html[3], 'Blank link');
  assert.equal(html[4], 'Svg');
  assert.equal(html[6], '<img src="' + url + 'ok.png" alt="">Srcset');
  assert.equal(html[7], 'Data link');
  assert.equal(html[8], 'Data image');
  assert.equal(html[10], '<p>Styled</p>');
  assert.equal(html[11], '<span style="color: red; font-size: 1.5em; font-family: Georgia;">Font</span>');
  assert.equal(html[12], '<a href="https://example.org/x" target="_blank" rel="noopener noreferrer">Good link</a> ' +
    '<a href="mailto:a@example.org" rel="noopener noreferrer">Mail</a>');
  assert.equal(html[13], '<a href="' + url + 'page.html" target="_top" rel="noopener noreferrer">' +
    '<img src="' + url + 'pic.png" alt="pic" width="20" height="10"></a>');
  assert.equal(html[14], '<b>Bold</b> <i>it</i> <u>un</u><br><p>para</p>');
  assert.equal(html[18], 'Js image');
  assert.equal(html[19], 'Vb');
}

module.exports = { HOSTILE, checkShown };

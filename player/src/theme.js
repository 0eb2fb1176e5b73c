// How the calendar looks: the CSS every calendar shares, the CSS of one calendar's settings,
// and the colour helpers behind them.

var BASE_CSS =
  '.dlk{position:relative;display:inline-block;vertical-align:top;box-sizing:border-box;overflow:hidden;text-align:left;line-height:1.2;' +
  'max-width:100%;' +
  '-webkit-user-select:none;user-select:none;touch-action:manipulation;background-repeat:no-repeat;' +
  'background-position:center;background-size:cover}' +
  '.dlk *{box-sizing:border-box}.dlk [hidden]{display:none!important}' +
  '.dlk-s{position:absolute;left:0;top:0;transform-origin:0 0}' +
  '.dlk-in{position:absolute;inset:0;display:flex;flex-direction:column}' +
  '.dlk-title{text-align:center;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;flex:none}' +
  '.dlk-nav{display:flex;align-items:center;flex:none}' +
  '.dlk-nav button{flex:none;height:100%;aspect-ratio:1;padding:0;border:0;background:none;cursor:pointer;' +
  'font:inherit;font-weight:bold;color:inherit;line-height:1}' +
  '.dlk-my{flex:1;text-align:center;font-weight:bold;white-space:nowrap;overflow:hidden}' +
  '.dlk-grid{flex:1;display:flex;flex-direction:column;min-height:0}' +
  '.dlk-names{display:flex;flex:none}' +
  '.dlk-names div{flex:1 1 0;min-width:0;text-align:center;overflow:hidden;white-space:nowrap}' +
  '.dlk-clip{flex:1;position:relative;overflow:hidden;min-height:0}' +
  '.dlk-page{position:absolute;inset:0;display:flex;flex-direction:column}' +
  '.dlk-w{flex:1 1 0;display:flex;min-height:0}' +
  '.dlk-d{flex:1 1 0;min-width:0;display:flex;align-items:center;border:1px solid;cursor:pointer;' +
  'overflow:hidden;padding:0 2px;outline:none}' +
  '.dlk-d:focus-visible{box-shadow:inset 0 0 0 2px currentColor}' +
  '.dlk-sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}' +
  '.dlk-drop{position:absolute;z-index:3;padding:3px 6px;border:1px solid rgba(0,0,0,.35);' +
  'box-shadow:0 2px 6px rgba(0,0,0,.3);overflow:hidden;white-space:pre-line;pointer-events:none}' +
  '.dlk-drop .dlk-ev+.dlk-ev,.dlk-view .dlk-ev+.dlk-ev{border-top:1px dotted;margin-top:3px;padding-top:3px}' +
  '.dlk-view{position:absolute;z-index:4;display:flex;flex-direction:column;padding:6px;' +
  '-webkit-user-select:text;user-select:text}' +
  '.dlk-vh{display:flex;align-items:flex-start;font-weight:bold;margin-bottom:6px;flex:none}' +
  '.dlk-vh span{flex:1}' +
  '.dlk-vh button{border:0;background:none;font:inherit;font-size:1.3em;line-height:1;cursor:pointer;' +
  'padding:0 2px;color:inherit}' +
  '.dlk-vb{flex:1;overflow:auto;white-space:pre-line;overflow-wrap:anywhere}' +
  '.dlk-ev img{max-width:100%;height:auto}' +
  '.dlk-vl{flex:none;max-height:40%;overflow:auto;margin-top:4px;padding-top:3px;border-top:1px dotted}' +
  '.dlk-vl a{display:block;color:inherit;text-decoration:underline;white-space:nowrap;overflow:hidden;' +
  'text-overflow:ellipsis;font-size:.9em;line-height:1.4}' +
  '.dlk-msg{display:flex;align-items:center;justify-content:center;text-align:center;padding:8px;' +
  'font:12px/1.3 Arial,sans-serif;color:#000;background:#fff;border:1px solid #808080;overflow:hidden}';

function installBaseCss() {
  if (document.getElementById('datelark-player-css')) return;
  var style = document.createElement('style');
  style.id = 'datelark-player-css';
  style.textContent = BASE_CSS;
  (document.head || document.documentElement).appendChild(style);
}

function rgb(c) {
  return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
}

function luminance(c) {
  var l = c.map(function (v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
  });
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

function contrast(a, b) {
  var x = luminance(a), y = luminance(b);
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

// The days of the neighbouring months stay clickable, so their numbers must stay legible:
// below 4.5:1 on the disabled fill (the default white on grey is), black or white is used.
function readableOn(text, f) {
  var fills = f.bkdogradient ? [f.bkfillclr, f.bkgradclr] : [f.bkfillclr];
  function worst(c) {
    return Math.min.apply(null, fills.map(function (b) { return contrast(c, b); }));
  }
  if (worst(text) >= 4.5) return text;
  var black = [0, 0, 0], white = [255, 255, 255];
  return worst(black) >= worst(white) ? black : white;
}

function familyCss(f) {
  return 'background:' + paint(f) + ';border-color:' + rgb(f.bkbdrcolor);
}

var FAMILIES = ['weekend', 'event', 'hday', 'special'];

// The CSS of one calendar: c is its class selector, m the sizes worked out from its design
// size (see Calendar._build).
function calendarCss(c, s, m) {
  var f = s.families;
  var css = c + '{width:' + m.W + 'px;aspect-ratio:' + m.W + '/' + m.H + ';color:' + rgb(s.titleformatcolor) + '}' +
    c + ' .dlk-s{width:' + (m.W - 2 * m.edge) + 'px;height:' + (m.H - 2 * m.edge) + 'px}' +
    c + ' .dlk-in{inset:' + m.pad + 'px}' +
    c + ' .dlk-title{height:' + m.titleH + 'px;font-size:' + m.titleFont + 'px;line-height:' + m.titleH + 'px' +
    (s.titletextbold ? ';font-weight:bold' : '') + (s.titletextitalic ? ';font-style:italic' : '') + '}' +
    c + ' .dlk-nav{height:' + m.navH + 'px;font-size:' + m.monthFont + 'px}' +
    c + ' .dlk-names{height:' + m.namesH + 'px;line-height:' + m.namesH + 'px;font-size:' + m.nameFont + 'px}' +
    c + ' .dlk-page,' + c + ' .dlk-w{gap:' + m.gap + 'px}' +
    c + ' .dlk-page{padding-top:' + m.gap + 'px}' +
    c + ' .dlk-d{font-size:' + m.dayFont + 'px;color:' + rgb(s.defaulttextcolor) + ';justify-content:' +
    (s.defaulttextalign === 'left' ? 'flex-start' : s.defaulttextalign === 'right' ? 'flex-end' : 'center') +
    (s.defaulttextbold ? ';font-weight:bold' : '') + (s.defaulttextitalic ? ';font-style:italic' : '') + ';' +
    familyCss(f.dayup) + '}';
  if (f.dayover.present) css += c + ' .dlk-d:hover{' + familyCss(f.dayover) + '}';
  FAMILIES.forEach(function (name) {
    css += c + ' .dlk-d.dlk-' + name + '{' + familyCss(f[name + 'up']) + '}';
  });
  FAMILIES.forEach(function (name) {
    if (f[name + 'over'].present) css += c + ' .dlk-d.dlk-' + name + ':hover{' + familyCss(f[name + 'over']) + '}';
  });
  return css + c + ' .dlk-d.dlk-sel,' + c + ' .dlk-d.dlk-sel:hover{' + familyCss(f.daysel) + ';color:' + rgb(s.selectedtextcolor) + '}' +
    c + ' .dlk-d.dlk-dis,' + c + ' .dlk-d.dlk-dis:hover{' + familyCss(f.daydis) + ';color:' + rgb(readableOn(s.disabledtextcolor, f.daydis)) + '}' +
    c + ' .dlk-drop{color:' + rgb(s.captionfontcolor) + ';background:' + rgb(s.captionfontbkcolor) +
    ';font-size:' + m.textFont + 'px}' +
    c + ' .dlk-view{color:' + rgb(s.defaulttextcolor) + ';font-size:' + m.textFont + 'px}';
}

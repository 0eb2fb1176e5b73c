// Small helpers for building the calendar's part of the page.

function el(tag, cls, parent) {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (parent) parent.appendChild(e);
  return e;
}

// Only a changed text is laid out again.
function setData(text, value) {
  if (text.data !== value) text.data = value;
}

// A button that never submits the page's form; label names it where its text is a sign.
function button(cls, parent, text, label) {
  var b = el('button', cls, parent);
  b.type = 'button';
  b.textContent = text;
  if (label) attr(b, 'aria-label', label);
  return b;
}

function attr(node, name, value) {
  node.setAttribute(name, value);
}

function on(target, type, handler) {
  target.addEventListener(type, handler);
}

// What is laid out ahead (a page of days, a list) is out of sight, of the keyboard, of screen
// readers and of print, with nothing inherited changed: showing it restyles the page or list
// alone, not each of its descendants. A page's contents are skipped; a list is 0 px high and
// its links leave the tab order, to come back after the frame that shows it.
function hideAhead(node, hide) {
  var links = function () {
    node.querySelectorAll('a').forEach(function (a) {
      if (node.classList.contains('dlk-pre')) a.tabIndex = -1;
      else a.removeAttribute('tabindex');
    });
  };
  node.classList.toggle('dlk-pre', hide);
  if (hide) {
    attr(node, 'aria-hidden', 'true');
    links();
  } else {
    node.removeAttribute('aria-hidden');
    afterFrame(links);
  }
}

// Runs fn once the next frame is drawn (at once in a hidden tab, which draws none): what a
// switch need not show waits for it.
function afterFrame(fn) {
  var later = function () { setTimeout(fn); };
  if (document.hidden) later();
  else requestAnimationFrame(later);
}

// Faults of the player go to the console, never to the page's own scripts.
function report(e) {
  if (window.console) console.error('Calendar:', e);
}

function clamp(v, lo, hi) {
  return Math.max(lo, Math.min(hi, v));
}

// A handler that calls fn on self and reports its faults instead of passing them to the page.
function guarded(self, fn) {
  return function (e) {
    try {
      fn.call(self, e);
    } catch (err) {
      report(err);
    }
  };
}

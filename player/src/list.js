// The events of the shown month beside or under the grid, or the agenda of upcoming events in
// its place. Days are drawn a batch at a time as the end of the list comes into view, so a
// month of thousands of events switches as fast as one of a few; printing draws them all. The
// month's first batch of the month the grid lays out ahead is laid out ahead as well, in a hidden
// list of its own that a switch to that month swaps in.

var LIST_BATCH = 8;
// The agenda looks this many days ahead for the next event before it stops.
var AGENDA_REACH = 3660;

function withText(items) {
  return items.filter(function (it) { return it.text !== ''; });
}

class EventList {
  // cal: the calendar (its settings, events and day headings); agenda: the upcoming events
  // instead of the shown month's.
  constructor(cal, parent, agenda) {
    this._cal = cal;
    this._agenda = agenda;
    var box = this._box = el('div', 'dlk-list', parent);
    this._days = el('ul', 'dlk-days', box);
    attr(this._days, 'aria-label', cal._s.texts.list);
    this._blobs = [];
    this._queue = [];
    this._lastDay = null;
    if (!agenda) {
      // What the shown list keeps of its own, here for the list laid out ahead; _at: its month's first day.
      var ahead = this._ahead = { _days: this._days.cloneNode(), _blobs: [], _queue: [], _lastDay: null, _at: 0 };
      box.appendChild(ahead._days);
      hideAhead(ahead._days, true);
    }
    this._empty = el('p', 'dlk-empty', box);
    this._end = el('div', 'dlk-endl', box);
    if (agenda) {
      this._moreButton = button('dlk-batch', box, cal._s.texts.more);
      on(this._moreButton, 'click', guarded(this, this._nextBatch));
    }
    if (window.IntersectionObserver) {
      this._watch = new IntersectionObserver(guarded(this, function (seen) {
        if (seen.pop().isIntersecting && this._queue.length) {
          this._drawQueued(LIST_BATCH);
          this._rewatch();
        }
      }));
      this._watch.observe(this._end);
    }
    on(window, 'beforeprint', guarded(this, function () { this._drawQueued(Infinity); }));
  }

  _clear() {
    revokeAll(this._blobs);
    this._days.textContent = '';
    this._queue = [];
    this._lastDay = null;
  }

  // The month of range r; view: the events of its 42 days. The list laid out ahead is swapped
  // in when it holds that month.
  _showMonth(r, view) {
    if (this._ahead._at === r.first) {
      this._swapLists();
      hideAhead(this._days, false);
      hideAhead(this._ahead._days, true);
    } else {
      this._fill(r, view);
    }
    this._setEmpty(this._cal._s.texts.noneInMonth);
    this._rewatch();
  }

  // The observer tells only of the end coming into view or leaving it: when it stays in view
  // across a batch or a switch, a new observation reports it, and the next batch is drawn.
  _rewatch() {
    if (this._watch) {
      this._watch.unobserve(this._end);
      this._watch.observe(this._end);
    }
  }

  // Lays out the first batch of the month of range r in the hidden list, unless it holds it.
  _layAhead(r, view) {
    if (this._ahead._at === r.first) return;
    this._swapLists();
    this._fill(r, view);
    this._swapLists();
    hideAhead(this._ahead._days, true);
    void this._ahead._days.offsetWidth;
  }

  _fill(r, view) {
    this._clear();
    this._at = r.first;
    for (var dn = r.first; dn <= r.last; dn++) {
      var list = withText(view.items[dn - r.start]);
      if (list.length) this._queue.push([dn, list]);
    }
    this._drawQueued(LIST_BATCH);
  }

  // Trades what the shown list keeps for what the list laid out ahead keeps.
  _swapLists() {
    var a = this._ahead, k, v;
    for (k in a) {
      v = a[k];
      a[k] = this[k];
      this[k] = v;
    }
  }

  _showUpcoming(from) {
    this._clear();
    this._next = from;
    this._skip = 0;
    this._buf = [];
    this._bufStart = from;
    this._nextBatch();
  }

  // The next listcount events of the agenda; "More events" stays while there are more.
  _nextBatch() {
    this._queue = this._queue.concat(this._take(this._cal._s.listcount, true));
    this._drawQueued(Infinity);
    this._moreButton.hidden = !this._take(1, false).length;
    this._setEmpty(this._cal._s.texts.noUpcoming);
  }

  // Up to n events from the agenda's cursor as [day, items] pairs; commit moves the cursor on.
  _take(n, commit) {
    var events = this._cal._events, out = [];
    var next = this._next, skip = this._skip, limit = Math.min(events._lastDay, next + AGENDA_REACH);
    while (n > 0 && next <= limit) {
      if (next < this._bufStart || next - this._bufStart >= this._buf.length) {
        this._bufStart = next;
        this._buf = events._itemsFor(next, 62);
      }
      var items = withText(this._buf[next - this._bufStart]).slice(skip);
      if (items.length) {
        out.push([next, items.slice(0, n)]);
        limit = Math.min(events._lastDay, next + AGENDA_REACH);
      }
      if (items.length > n) {
        skip += n;
        n = 0;
      } else {
        n -= items.length;
        skip = 0;
        next++;
      }
    }
    if (commit) {
      this._next = next;
      this._skip = skip;
    }
    return out;
  }

  _setEmpty(text) {
    this._empty.textContent = this._days.firstChild ? '' : text;
    this._empty.hidden = !!this._days.firstChild;
  }

  // Draws up to n more queued events, a day's heading once even when its events come in two
  // batches.
  _drawQueued(n) {
    while (n > 0 && this._queue.length) {
      var day = this._queue[0], dn = day[0], items = day[1];
      var group;
      if (this._lastDay === dn) {
        group = this._days.lastChild.lastChild;
      } else {
        var li = el('li', 'dlk-lday', this._days);
        el('div', 'dlk-ld', li).textContent = this._cal._dayHeading(dn);
        group = el('ul', '', li);
        this._lastDay = dn;
      }
      var count = Math.min(n, items.length);
      for (var i = 0; i < count; i++) {
        var entry = el('li', 'dlk-le', group);
        el('div', 'dlk-ev', entry).appendChild(fragmentOf(items[i]));
        addToCalendarLink(entry, items[i], dn, this._blobs, false, true, this._cal._s.texts);
      }
      n -= count;
      if (count < items.length) day[1] = items.slice(count);
      else this._queue.shift();
    }
  }
}

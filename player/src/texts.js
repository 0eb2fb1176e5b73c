// Every text a visitor reads or hears from the player itself; the calendar file brings its
// own month and day names. "#" stands for a number.
var TEXTS = {
  calendar: 'Event calendar',
  prev: 'Previous month',
  next: 'Next month',
  close: 'Close',
  add: 'Add to my calendar',
  subscribe: 'Subscribe',
  subscribeWhat: ' to this calendar',
  list: 'Events',
  more: 'More events',
  moreInDay: '+# more',
  noUpcoming: 'No upcoming events',
  noneInMonth: 'No events this month'
};

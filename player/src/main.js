// Loaded a second time (the program injects the script into its preview, a page may also
// carry it), the player only looks for movies not yet replaced.
if (window.DatelarkPlayer) {
  window.DatelarkPlayer.scan();
  return;
}
window.SWFObject = SWFObject;
window.DatelarkPlayer = { version: VERSION, scan: scan };
if (document.readyState === 'loading') on(document, 'DOMContentLoaded', scan);
else scan();

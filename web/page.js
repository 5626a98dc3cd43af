// The page around the program: the loading bar, the lines that say what went wrong, and the service worker
// that keeps the site for playing offline. The program itself draws, plays and stores.
"use strict";

const page = (() => {
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const notice = document.getElementById("notice");
  let hideNotice = 0;

  // A line over the picture; one that does not last fades after a few seconds, and play goes on under it. A line
  // that lasts while the games play keeps to the foot of the screen, where no game has a control.
  function say(text, lasting = false, atFoot = false) {
    notice.textContent = text;
    notice.classList.toggle("foot", atFoot);
    notice.hidden = false;
    clearTimeout(hideNotice);
    if (!lasting) hideNotice = setTimeout(() => (notice.hidden = true), 8000);
  }

  function progress(fraction) {
    bar.style.transform = `scaleX(${Math.min(1, Math.max(0.03, fraction))})`;
  }

  // The games did not start: the program says why, or it never arrived.
  function failed(reason) {
    document.getElementById("track").hidden = true;
    if (reason) say(reason.endsWith(".") ? reason : reason + ".", true);
    else if (!navigator.onLine) say("You are offline, and Tapyard has not been kept on this device yet. Open it once with a network.", true);
    else say("Tapyard could not be loaded. Reload the page to try again.", true);
  }

  // Registered once the program is running, so that filling the cache never competes with the first load.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("No offline copy:", error));
  }

  function started() {
    running = true;
    performance.mark("first picture");
    progress(1);
    bar.classList.add("done");
    loading.classList.add("gone");
    keepForOffline();
  }

  // The program's code or its packed assets did not arrive: the glue aborts, or its loader throws.
  let running = false;
  window.Module = {onAbort: () => running || failed()};
  addEventListener("error", (event) => /NetworkError for/.test(event.message) && failed());

  // What the program tells the page (the top of its glue, tapyard.js, says what it offers).
  window.tapyard = {
    onProgress: (done, total) => total > 0 && progress(done / total),
    onNotice: (line, lasting) => say(line, lasting, lasting),
  };
  const program = document.createElement("script");
  program.src = "tapyard.js";
  program.onload = () => tapyard.ready.then(started, (error) => failed(error.message));
  program.onerror = () => failed();
  document.body.append(program);

  return {say, progress, failed, started};
})();

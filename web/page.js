// The page around the program: the loading bar, the lines that say what went wrong, and the service worker
// that keeps the site for playing offline. The program itself draws, plays and stores.
"use strict";

const page = (() => {
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const notice = document.getElementById("notice");
  let hideNotice = 0;

  // A line over the picture; one that does not last fades after a few seconds, and play goes on under it.
  function say(text, lasting = false) {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(hideNotice);
    if (!lasting) hideNotice = setTimeout(() => (notice.hidden = true), 8000);
  }

  function progress(fraction) {
    bar.style.transform = `scaleX(${Math.min(1, Math.max(0.03, fraction))})`;
  }

  function failed(reason) {
    loading.querySelector("#track").hidden = true;
    say(navigator.onLine
          ? `Tapyard could not be loaded${reason ? ` (${reason})` : ""}. Reload the page to try again.`
          : "You are offline, and Tapyard has not been kept on this device yet. Open it once with a network.",
        true);
  }

  // Registered once the program is running, so that filling the cache never competes with the first load.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("No offline copy:", error));
  }

  function started() {
    performance.mark("first picture");
    progress(1);
    bar.classList.add("done");
    loading.classList.add("gone");
    keepForOffline();
  }

  const program = document.createElement("script");
  program.src = "tapyard.js";
  program.onerror = () => failed();
  document.body.append(program);

  return {say, progress, failed, started};
})();

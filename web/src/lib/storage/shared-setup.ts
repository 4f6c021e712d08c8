/**
 * The page's part in shared links. Every store on the page joins while it is
 * mounted: the "Copy link" button asks all of them for their parameters, and
 * the stores that opened on a link with a setup differing from their own
 * wait together for one answer.
 */

export interface PageStore {
  /** Its settings as link parameters. */
  linkParams(): [string, string][];
}

/**
 * The two answers to a shared setup: go back to the stored settings, or store
 * the shared ones. The open question has them, and so has each store that
 * shows a shared setup and holds back its writes until the answer.
 */
export interface SharedSetupAnswers {
  keep(): void;
  use(): void;
}

type Listener = (question: SharedSetupAnswers | null) => void;

const stores = new Set<PageStore>();
const held = new Set<SharedSetupAnswers>();
const listeners = new Set<Listener>();
let question: SharedSetupAnswers | null = null;
let settling = false;

/** Takes the link's query out of the address bar, so a reload does not ask again. */
function forgetLink() {
  if (window.location.search === "") return;
  const { pathname, hash } = window.location;
  window.history.replaceState(window.history.state, "", pathname + hash);
}

function ask(next: SharedSetupAnswers | null) {
  question = next;
  for (const listener of listeners) listener(question);
}

function answer(choice: keyof SharedSetupAnswers) {
  const answered = [...held];
  held.clear();
  for (const store of answered) store[choice]();
  ask(null);
  forgetLink();
}

// Stores mount in one pass; they are asked together once it is over.
function settle() {
  settling = false;
  if (held.size === 0) {
    forgetLink();
    return;
  }
  if (question === null) ask({ keep: () => answer("keep"), use: () => answer("use") });
}

/**
 * Joins the page; `link` says what the store found in the address: no
 * parameters of its own, a shared setup it holds (differing from the stored
 * one), or one it took as is (equal to the stored one). Returns the leaving.
 */
export function joinPage(
  store: PageStore,
  link: "none" | "settled" | SharedSetupAnswers,
): () => void {
  stores.add(store);
  const heldStore = typeof link === "object" ? link : null;
  if (heldStore) held.add(heldStore);
  if (link !== "none" && !settling) {
    settling = true;
    queueMicrotask(settle);
  }
  return () => {
    stores.delete(store);
    if (heldStore && held.delete(heldStore) && held.size === 0 && question !== null) {
      ask(null);
      forgetLink();
    }
  };
}

/** The parameters of every store on the page, in the order they joined. */
export function pageLinkParams(): [string, string][] {
  return [...stores].flatMap((store) => store.linkParams());
}

/** Calls `listener` with the open question now and whenever it opens or closes. */
export function watchSharedSetup(listener: Listener): () => void {
  listeners.add(listener);
  listener(question);
  return () => {
    listeners.delete(listener);
  };
}

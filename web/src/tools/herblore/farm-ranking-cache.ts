/**
 * A result that may still be on its way: a promise that also tells how it
 * stands (the fields React reads on a thenable), so a view shows a settled
 * result at once and waits only while it is truly pending.
 */
export interface PendingResult<T> extends Promise<T> {
  status: "pending" | "fulfilled" | "rejected";
  value?: T;
  reason?: unknown;
}

function fulfilled<T>(value: T): PendingResult<T> {
  return Object.assign(Promise.resolve(value), { status: "fulfilled" as const, value });
}

function rejected<T>(reason: unknown): PendingResult<T> {
  const promise = Promise.reject<T>(reason);
  // The view reads the reason from the result; nobody has to await it.
  promise.catch(() => {});
  return Object.assign(promise, { status: "rejected" as const, reason });
}

function tracked<T>(promise: PromiseLike<T>): PendingResult<T> {
  // A promise of our own, so the caller's is left as it was.
  const result: PendingResult<T> = Object.assign(
    Promise.resolve(promise).then((value) => value),
    { status: "pending" as const },
  );
  // The handlers return nothing: handing `result` back would chain its
  // rejection into a promise nobody awaits.
  result.then(
    (value) => {
      Object.assign(result, { status: "fulfilled", value });
    },
    (reason: unknown) => {
      Object.assign(result, { status: "rejected", reason });
    },
  );
  return result;
}

function isThenable<T>(value: T | PromiseLike<T>): value is PromiseLike<T> {
  return typeof (value as PromiseLike<T> | null)?.then === "function";
}

/**
 * Results by key. A work that answers at once is cached settled; one that
 * answers later is cached pending, and every caller of its key gets that same
 * result. When the cache is full it is emptied before the next new key.
 */
export class ResultCache<T> {
  private readonly results = new Map<string, PendingResult<T>>();

  constructor(private readonly capacity: number) {}

  get(key: string, work: () => T | PromiseLike<T>): PendingResult<T> {
    const cached = this.results.get(key);
    if (cached) return cached;
    if (this.results.size >= this.capacity) this.results.clear();
    let result: PendingResult<T>;
    try {
      const answer = work();
      result = isThenable(answer) ? tracked(answer) : fulfilled(answer);
    } catch (reason) {
      result = rejected(reason);
    }
    this.results.set(key, result);
    return result;
  }

  /** Drops a key, so that the next request does the work again (a failed result). */
  forget(key: string): void {
    this.results.delete(key);
  }
}

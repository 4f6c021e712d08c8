/**
 * A value made from the engine the first time it is asked for, then kept.
 * Modules are imported before the engine has loaded, so a table or
 * declaration built from its data waits for its first use.
 */
export function fromEngine<T>(make: () => T): () => T {
  let made: { value: T } | undefined;
  return () => (made ??= { value: make() }).value;
}

import type { EngineCall } from "~/lib/registry/skill-description";

/** The value at a dotted path into an area's bindings ("MONSTER_OPTIONS.0.id"). */
export function valueAt(bindings: unknown, path: string): unknown {
  return path
    .split(".")
    .reduce<unknown>(
      (value, key) =>
        value !== null && typeof value === "object"
          ? (value as Record<string, unknown>)[key]
          : undefined,
      bindings,
    );
}

/** `call` bound to the area's bindings, its arguments read from them when it runs. */
export function boundCall(bindings: object, { call, args }: EngineCall): () => unknown {
  return () => {
    const fn = valueAt(bindings, call);
    if (typeof fn !== "function") throw new Error(`the engine binds no ${call}`);
    return Reflect.apply(
      fn,
      bindings,
      args.map((path) => valueAt(bindings, path)),
    );
  };
}

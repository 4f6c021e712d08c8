import type { EmbindVector } from "quillmere-engine";

/** Copies an engine vector into a plain array and frees the engine's copy. */
export function fromVector<T>(vector: EmbindVector<T>): T[] {
  try {
    const items: T[] = [];
    for (let i = 0, size = vector.size(); i < size; i++) items.push(vector.get(i) as T);
    return items;
  } finally {
    vector.delete();
  }
}

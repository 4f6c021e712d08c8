// Shapes embind gives to values that cross from the engine into the pages.

/** A C++ std::vector handed to JavaScript: read it, then free it with delete(). */
export interface EmbindVector<T> {
  size(): number;
  get(index: number): T | undefined;
  delete(): void;
}

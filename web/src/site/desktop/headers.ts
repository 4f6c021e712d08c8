export type HeadersOption = HeadersInit;

/**
 * The [name, value] pairs a browser header list yields: names lower-cased and
 * sorted, repeated names joined with ", ".
 */
export function normaliseHeaders(headers: HeadersInit): [string, string][] {
  return [...new Headers(headers).entries()];
}

/** Replaces `headers`, when given, by its normalised pairs. */
export function withNormalisedHeaders<T extends { headers?: HeadersInit }>(
  options: T | undefined,
): T | Record<string, never> {
  if (!options) return {};
  if (options.headers === undefined) return options;
  return { ...options, headers: normaliseHeaders(options.headers) };
}

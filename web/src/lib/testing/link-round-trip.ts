import { linkParam, linkQuery, readLink, type StoredSettings, writeLink } from "~/lib/storage";

/** A store's defaults, as its first render shows them. */
export function defaultsOf<S>(settings: StoredSettings<S>): S {
  const state = {} as S;
  for (const field of Object.keys(settings) as (keyof S)[]) state[field] = settings[field].initial;
  return state;
}

/** `state` written into a link's query and read back over `base`, as a page opening the link would. */
export function throughLink<S>(settings: StoredSettings<S>, state: S, base: S): S | null {
  return readLink(settings, base, new URLSearchParams(linkQuery(writeLink(settings, state))));
}

/** The parameter names of the stores of one page, in link order. */
export function linkParamNames(
  ...stores: Record<string, { key: string; link?: unknown }>[]
): string[] {
  return stores.flatMap((settings) =>
    Object.values(settings)
      .filter((setting) => setting.link !== undefined)
      .map((setting) => linkParam(setting)),
  );
}

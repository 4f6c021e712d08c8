// Build-time settings (see vite.config.ts); the defaults are the product's own.
export const SITE = {
  name: "Quillmere",
  tagline: "A toolbox for Old School RuneScape ironman accounts.",
  url: __QUILLMERE_SITE__.url,
  donateUrl: __QUILLMERE_SITE__.donateUrl,
  email: __QUILLMERE_SITE__.email,
} as const;

export const APP_VERSION: string = __QUILLMERE_VERSION__;

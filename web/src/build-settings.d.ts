// Values that vite.config.ts writes into the pages at build time.
declare const __QUILLMERE_SITE__: { url: string; donateUrl: string; email: string };
declare const __QUILLMERE_VERSION__: string;
declare const __QUILLMERE_RELEASE__: {
  version: string | null;
  releasedAt: string | null;
  windows: boolean;
  macos: boolean;
  linux: boolean;
};
declare const __QUILLMERE_ENGINE_WASM_FILE__: string;
declare const __QUILLMERE_ICON_HASHES__: Record<"favicon" | "appleIcon", string>;

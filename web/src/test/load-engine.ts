import { loadEngine } from "~/lib/engine";

await loadEngine();

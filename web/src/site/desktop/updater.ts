import { Channel, invoke, Resource } from "./bridge";
import { withNormalisedHeaders } from "./headers";

export interface CheckOptions {
  headers?: HeadersInit;
  timeout?: number;
  proxy?: string;
  target?: string;
  allowDowngrades?: boolean;
}

export interface DownloadOptions {
  headers?: HeadersInit;
  timeout?: number;
}

export type DownloadEvent =
  | { event: "Started"; data: { contentLength: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

interface UpdateMetadata {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
  rawJson: unknown;
}

/** An available update, kept by the host under `rid`. */
export class Update extends Resource {
  readonly available = true;
  readonly currentVersion: string;
  readonly version: string;
  readonly date: string | null;
  readonly body: string | null;
  readonly rawJson: unknown;
  #downloaded: Resource | undefined;

  constructor(metadata: UpdateMetadata) {
    super(metadata.rid);
    this.currentVersion = metadata.currentVersion;
    this.version = metadata.version;
    this.date = metadata.date;
    this.body = metadata.body;
    this.rawJson = metadata.rawJson;
  }

  async download(onEvent?: (event: DownloadEvent) => void, options?: DownloadOptions) {
    const channel = new Channel<DownloadEvent>(onEvent);
    const bytesRid = await invoke<number>("plugin:updater|download", {
      onEvent: channel,
      rid: this.rid,
      ...withNormalisedHeaders(options),
    });
    this.#downloaded = new Resource(bytesRid);
  }

  async install() {
    if (!this.#downloaded) throw new Error("Update.install called before Update.download");
    await invoke("plugin:updater|install", {
      updateRid: this.rid,
      bytesRid: this.#downloaded.rid,
    });
    this.#downloaded = undefined;
  }

  async downloadAndInstall(onEvent?: (event: DownloadEvent) => void, options?: DownloadOptions) {
    const channel = new Channel<DownloadEvent>(onEvent);
    await invoke("plugin:updater|download_and_install", {
      onEvent: channel,
      rid: this.rid,
      ...withNormalisedHeaders(options),
    });
  }

  override async close() {
    await this.#downloaded?.close();
    this.#downloaded = undefined;
    await super.close();
  }
}

/** Asks the host for an update of this build; null when there is none. */
export async function check(options?: CheckOptions): Promise<Update | null> {
  const metadata = await invoke<UpdateMetadata | null>("plugin:updater|check", {
    ...withNormalisedHeaders(options),
  });
  return metadata ? new Update(metadata) : null;
}

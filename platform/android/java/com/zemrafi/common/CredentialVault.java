package com.zemrafi.common;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.Key;
import java.security.KeyStore;
import java.security.SecureRandom;
import java.util.Arrays;
import java.util.EnumSet;
import java.util.Map;
import java.util.TreeMap;
import javax.crypto.Cipher;
import javax.crypto.KeyGenerator;
import javax.crypto.SecretKey;
import javax.crypto.spec.GCMParameterSpec;

/**
 * The protected credential store of the application's private folder. The values are
 * sealed with AES-GCM (a 256-bit key, a fresh 12-byte nonce for every write, a 128-bit tag)
 * in one file; the key lives in a Java key store (PKCS12) file beside it, which stands in
 * for the phone's key store: as the phone's key never leaves its store, this one never
 * leaves its file, and what guards the file is what guards the private folder, its owner's
 * mode (0600; the file carries no password of its own). A store that cannot be read (a
 * damaged file, a lost or damaged key) reads as empty, with a console line, and the next
 * put starts it afresh: never a crash.
 */
public final class CredentialVault {
    public static final String KEY_STORE_FILE = "credentials.p12";
    public static final String SEALED_FILE = "credentials.sealed";

    private static final String ALIAS = "credentials";
    private static final char[] NO_PASSWORD = new char[0];
    private static final byte[] MAGIC = "QVJ1".getBytes(StandardCharsets.US_ASCII);
    private static final int NONCE_BYTES = 12;
    private static final int TAG_BITS = 128;
    private static final SecureRandom RANDOM = new SecureRandom();

    private final File folder;

    public CredentialVault(File folder) {
        this.folder = folder;
    }

    public File folder() {
        return folder;
    }

    /** The value under the name; null when there is none or the store cannot be read. */
    public synchronized String get(String name) {
        Map<String, String> values = read();
        return values == null ? null : values.get(name);
    }

    /** False (with a console line) when the value could not be kept. */
    public synchronized boolean put(String name, String value) {
        if (name == null || value == null) {
            return false;
        }
        Map<String, String> values = read();
        if (values == null) {
            values = new TreeMap<>();
        }
        values.put(name, value);
        try {
            SecretKey key = loadKey(true);
            writePrivate(sealedPath(), seal(encode(values), key));
            return true;
        } catch (IOException | GeneralSecurityException e) {
            say("cannot keep the value (" + e + ")");
            return false;
        }
    }

    // --- the values --------------------------------------------------------------------

    /** The stored values; empty when there is no store, null when it cannot be read. */
    private Map<String, String> read() {
        Path sealed = sealedPath();
        if (!Files.exists(sealed)) {
            return new TreeMap<>();
        }
        try {
            SecretKey key = loadKey(false);
            if (key == null) {
                say("the sealed store " + sealed + " has no key; it reads as empty");
                return null;
            }
            return decode(unseal(Files.readAllBytes(sealed), key));
        } catch (IOException | GeneralSecurityException | RuntimeException e) {
            say("the sealed store " + sealed + " cannot be read (" + e + "); it reads as empty");
            return null;
        }
    }

    private static byte[] encode(Map<String, String> values) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(values.size());
        for (Map.Entry<String, String> entry : values.entrySet()) {
            writeText(out, entry.getKey());
            writeText(out, entry.getValue());
        }
        out.flush();
        return bytes.toByteArray();
    }

    private static Map<String, String> decode(byte[] plain) throws IOException {
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(plain));
        int count = in.readInt();
        if (count < 0 || count > plain.length) {
            throw new IOException("bad count " + count);
        }
        Map<String, String> values = new TreeMap<>();
        for (int i = 0; i < count; ++i) {
            String name = readText(in, plain.length);
            values.put(name, readText(in, plain.length));
        }
        Arrays.fill(plain, (byte) 0);
        return values;
    }

    private static void writeText(DataOutputStream out, String text) throws IOException {
        byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        out.writeInt(bytes.length);
        out.write(bytes);
    }

    private static String readText(DataInputStream in, int limit) throws IOException {
        int length = in.readInt();
        if (length < 0 || length > limit) {
            throw new IOException("bad length " + length);
        }
        byte[] bytes = new byte[length];
        in.readFully(bytes);
        return new String(bytes, StandardCharsets.UTF_8);
    }

    // --- sealing -----------------------------------------------------------------------

    private static byte[] seal(byte[] plain, SecretKey key) throws GeneralSecurityException {
        byte[] nonce = new byte[NONCE_BYTES];
        RANDOM.nextBytes(nonce);
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(Cipher.ENCRYPT_MODE, key, new GCMParameterSpec(TAG_BITS, nonce));
        cipher.updateAAD(MAGIC);
        byte[] body = cipher.doFinal(plain);
        Arrays.fill(plain, (byte) 0);
        byte[] sealed = new byte[MAGIC.length + NONCE_BYTES + body.length];
        System.arraycopy(MAGIC, 0, sealed, 0, MAGIC.length);
        System.arraycopy(nonce, 0, sealed, MAGIC.length, NONCE_BYTES);
        System.arraycopy(body, 0, sealed, MAGIC.length + NONCE_BYTES, body.length);
        return sealed;
    }

    private static byte[] unseal(byte[] sealed, SecretKey key) throws GeneralSecurityException {
        if (sealed.length < MAGIC.length + NONCE_BYTES + TAG_BITS / 8
                || !Arrays.equals(Arrays.copyOf(sealed, MAGIC.length), MAGIC)) {
            throw new GeneralSecurityException("not a sealed store");
        }
        Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
        cipher.init(Cipher.DECRYPT_MODE, key, new GCMParameterSpec(TAG_BITS, sealed, MAGIC.length, NONCE_BYTES));
        cipher.updateAAD(MAGIC);
        int start = MAGIC.length + NONCE_BYTES;
        return cipher.doFinal(sealed, start, sealed.length - start);
    }

    // --- the key store -----------------------------------------------------------------

    /**
     * The key of the sealed file. When create is false: null when there is no key store,
     * and a damaged one throws. When true: a missing or damaged key store is replaced by a
     * new one with a new key.
     */
    private SecretKey loadKey(boolean create) throws IOException, GeneralSecurityException {
        Path path = keyStorePath();
        if (Files.exists(path)) {
            try (InputStream in = Files.newInputStream(path)) {
                KeyStore store = KeyStore.getInstance("PKCS12");
                store.load(in, NO_PASSWORD);
                Key key = store.getKey(ALIAS, NO_PASSWORD);
                if (key instanceof SecretKey) {
                    return (SecretKey) key;
                }
                throw new GeneralSecurityException("no key under \"" + ALIAS + "\"");
            } catch (IOException | GeneralSecurityException e) {
                if (!create) {
                    throw e;
                }
                say("the key store " + path + " is damaged (" + e + "); a new key replaces it");
            }
        } else if (!create) {
            return null;
        }
        KeyGenerator generator = KeyGenerator.getInstance("AES");
        generator.init(256, RANDOM);
        SecretKey key = generator.generateKey();
        KeyStore store = KeyStore.getInstance("PKCS12");
        store.load(null, null);
        store.setEntry(ALIAS, new KeyStore.SecretKeyEntry(key), new KeyStore.PasswordProtection(NO_PASSWORD));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        store.store(bytes, NO_PASSWORD);
        writePrivate(path, bytes.toByteArray());
        return key;
    }

    // --- files ---------------------------------------------------------------------------

    private Path sealedPath() {
        return folder.toPath().resolve(SEALED_FILE);
    }

    private Path keyStorePath() {
        return folder.toPath().resolve(KEY_STORE_FILE);
    }

    /** A new file of the owner's mode beside the path, complete, then put in its place. */
    private void writePrivate(Path path, byte[] bytes) throws IOException {
        Files.createDirectories(folder.toPath());
        Path partial = path.resolveSibling(path.getFileName() + ".new");
        Files.deleteIfExists(partial);
        EnumSet<PosixFilePermission> owner =
                EnumSet.of(PosixFilePermission.OWNER_READ, PosixFilePermission.OWNER_WRITE);
        try {
            Files.createFile(partial, PosixFilePermissions.asFileAttribute(owner));
        } catch (FileAlreadyExistsException e) {
            throw new IOException("cannot make " + partial, e);
        }
        try (FileChannel out = FileChannel.open(partial, StandardOpenOption.WRITE)) {
            ByteBuffer buffer = ByteBuffer.wrap(bytes);
            while (buffer.hasRemaining()) {
                out.write(buffer);
            }
            out.force(true);
        }
        Files.setPosixFilePermissions(partial, owner);
        Files.move(partial, path, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
    }

    private static void say(String line) {
        System.err.println("credentials: " + line);
    }
}
